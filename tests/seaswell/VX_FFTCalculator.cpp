#include "tests/seaswell/VX_FFTCalculator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tests/seaswell/CmwcRandom.h"
#include "vx/base/Stopwatch.h"

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfSqrt2 = 0.7071068f;
constexpr float kGravity = 981.0f;  // lengths are in centimetres
constexpr float kAmplitudeUnit = 1e-7f;

constexpr unsigned kProbeUs = 1000000;  // long enough for the device to reach its working clock
constexpr unsigned kFrameMs = 40;

}  // namespace

void VX_FFTCalculator::setTargets(vx::BaseTexture2D* displacement, vx::BaseTexture2D* normal) {
    displacementTarget = displacement;
    normalTarget = normal;
}

void VX_FFTCalculator::setupSpectrum(int n) {
    gridSize = n;
    patchLength = 2000.0f;
    amplitude = 0.35f;
    windDirection = {0.8f, 0.6f};
    windSpeed = 600.0f;
    damping = 0.07f;

    const size_t points = static_cast<size_t>(n + 1) * (n + 1);
    h0.resize(2 * points);
    omega.resize(points);
    buildH0();
}

void VX_FFTCalculator::buildH0() {
    const float windLength = std::sqrt(windDirection.x * windDirection.x + windDirection.y * windDirection.y);
    windDirection = {windDirection.x / windLength, windDirection.y / windLength};
    const float scaledAmplitude = amplitude * kAmplitudeUnit;
    const auto waveNumber = [this](int index) { return (-gridSize / 2.0f + index) * (kTwoPi / patchLength); };

    size_t i = 0;
    for (int y = 0; y <= gridSize; ++y) {
        for (int x = 0; x <= gridSize; ++x, ++i) {
            const float kx = waveNumber(x);
            const float ky = waveNumber(y);
            const bool isCentre = kx == 0 && ky == 0;
            const float power =
                isCentre ? 0 : phillips(kx, ky, windDirection.x, windDirection.y, windSpeed, scaledAmplitude, damping);
            h0[2 * i] = std::sqrt(power) * gaussianRandom() * kHalfSqrt2;
            h0[2 * i + 1] = std::sqrt(power) * gaussianRandom() * kHalfSqrt2;
            omega[i] = std::sqrt(kGravity * std::sqrt(kx * kx + ky * ky));
        }
    }
}

float VX_FFTCalculator::phillips(float kx, float ky, float windX, float windY, float windSpeed, float amplitude,
                                 float damping) {
    const float longest = windSpeed * windSpeed / kGravity;  // the longest wave that this wind raises
    const float shortest = longest / 1000;
    const float k2 = kx * kx + ky * ky;
    const float alongWind = kx * windX + ky * windY;

    float power = amplitude * std::exp(-1 / (longest * longest * k2)) / (k2 * k2 * k2) * (alongWind * alongWind);
    if (alongWind < 0) power *= damping;
    return power * std::exp(-k2 * shortest * shortest);
}

// The Box-Muller transform.
float VX_FFTCalculator::gaussianRandom() {
    const float u1 = std::max(CmwcRandom::uniform01(), 1e-6f);
    const float u2 = CmwcRandom::uniform01();
    return std::sqrt(-2 * std::log(u1)) * std::cos(kTwoPi * u2);
}

int VX_FFTCalculator::calibrateIterations(unsigned targetTimeMs) {
    vx::Stopwatch probe;
    for (batchCount = 1;; batchCount *= 2) {
        probe.reset();
        probe.start();
        simulate(0.0f);
        probe.stop();
        if (probe.elapsedUs() >= kProbeUs || batchCount > INT_MAX / 2) break;
    }
    const double usPerStep = std::max(probe.elapsedUs(), 1u) / static_cast<double>(batchCount);
    batchCount = static_cast<int>(std::clamp<double>(kFrameMs * 1000 / usPerStep, 1, INT_MAX));
    return static_cast<int>(targetTimeMs / kFrameMs);
}
