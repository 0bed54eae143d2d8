#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "vx/base/Log.h"
#include "vx/base/Stopwatch.h"

// The score: simulation steps for each second of compute time.
inline double stepsPerSecond(unsigned frames, int batchCount, const vx::Stopwatch& computeTimer) {
    const uint64_t steps = uint64_t{frames} * static_cast<unsigned>(batchCount);
    // A run of less than a millisecond would score infinity, which JSON cannot carry.
    const unsigned milliseconds = computeTimer.elapsedMs();
    const double seconds = milliseconds != 0 ? milliseconds / 1e3 : std::max(computeTimer.elapsedUs(), 1u) / 1e6;
    return static_cast<double>(steps) / seconds;
}

// The ocean benchmark on a test base: frame by frame, a calculator simulates the sea and a renderer draws it.
template <class Base, class Calculator, class Renderer>
class VX_FFTHost : public Base {
public:
    VX_FFTHost() { this->targetTime = kDefaultTargetTimeMs; }

protected:
    bool appInitialize() override {
        vx::logInfo("VX_FFTHost::appInitialize");
        renderer = std::make_unique<Renderer>();
        renderer->setVersions(this->glVersion, this->esVersion);
        renderer->init(this->width, this->height);

        calculator = std::make_unique<Calculator>();
        calculator->setTargets(renderer->displacementTexture(), renderer->normalTexture());
        calculator->setupSpectrum(kGridSize);
        calculator->init(this->interop);
        calculator->onInitialized();

        if (this->warmup) withImages([&] { calculator->calibrateIterations(this->targetTime); });
        return true;
    }

    bool appRun() override {
        vx::logInfo("VX_FFTHost::appRun");
        vx::logInfo("targetTime: %s", this->targetTime);
        vx::logInfo("iterCount: %s", this->iterCount);
        vx::logInfo("batchCount: %s", calculator->batchCount);
        this->presentNoVizImage();
        resetTimers();
        chooseStopRule();

        do {
            runFrame();
            if (this->isCancelled()) return false;
        } while (this->totalTimer.elapsedMs() < this->targetTime && this->frameCount < this->iterCount);

        this->score = stepsPerSecond(this->frameCount, calculator->batchCount, this->computeTimer);
        this->logTimings();
        return true;
    }

    bool appTerminate() override {
        vx::logInfo("VX_FFTHost::appTerminate");
        renderer.reset();
        calculator.reset();
        return true;
    }

    std::string scoreUnit() override { return "iterations/sec"; }

private:
    static constexpr unsigned kDefaultTargetTimeMs = 25000;
    static constexpr int kGridSize = 512;
    static constexpr float kTimePerFrame = 0.05f;

    void resetTimers() {
        this->totalTimer.reset();
        this->computeTimer.reset();
        this->transferTimer.reset();
        this->renderTimer.reset();
    }

    // A frame count, if one is given, replaces the time limit.
    void chooseStopRule() {
        if (this->iterCount == 0) {
            this->iterCount = UINT_MAX;
        } else {
            this->targetTime = UINT_MAX;
        }
    }

    void runFrame() {
        this->totalTimer.start();
        simulateFrame();
        if (!this->noviz) drawFrame();
        ++this->frameCount;
        this->totalTimer.stop();
    }

    // The textures go back to OpenGL also after a failure, since it must not delete them while the device has them.
    template <class Steps>
    void withImages(Steps steps) {
        try {
            calculator->acquireImages();
            steps();
        } catch (...) {
            try {
                calculator->releaseImages();
            } catch (const std::exception&) {
                // The failure in hand is the one to report.
            }
            throw;
        }
        calculator->releaseImages();
    }

    // Only simulate() counts towards the score; it ends with a wait for the device.
    void simulateFrame() {
        const unsigned t0 = this->computeTimer.elapsedUs();
        withImages([&] {
            this->computeTimer.start();
            calculator->simulate(static_cast<float>(this->frameCount) * kTimePerFrame);
            this->computeTimer.stop();
        });
        const unsigned t1 = this->computeTimer.elapsedUs();
        if (this->collectInterval != 0) this->addFrameTime(this->frameCount, static_cast<float>(t1 - t0) / 1000.0f);
    }

    void drawFrame() {
        this->transferTimer.start();
        calculator->transferImages();
        this->transferTimer.stop();

        this->renderTimer.start();
        renderer->render();
        if (this->hostContextPtr) this->hostContextPtr->swapBuffers();
        renderer->finish();
        this->renderTimer.stop();
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Calculator> calculator;
};
