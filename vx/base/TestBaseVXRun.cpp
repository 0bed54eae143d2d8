#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>

#include "vx/base/Log.h"
#include "vx/base/PNG.h"
#include "vx/base/TestBaseVX.h"

namespace vx {
namespace {

constexpr char kBenchmarkVersion[] = "2.0.0";

void logStatistics(const std::vector<double>& times) {
    const auto count = static_cast<double>(std::max<size_t>(times.size(), 1));
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / count;
    double squares = 0.0;
    for (const double time : times) squares += (time - mean) * (time - mean);
    logInfo("average dt: %s ms", mean);
    logInfo("std dev: %s ms", std::sqrt(squares / count));
}

// Keeps the result small however long the run was.
void thin(std::vector<double>& series) {
    constexpr size_t kLongestKeptWhole = 1000;
    constexpr size_t kPointsWanted = 500;
    if (series.size() <= kLongestKeptWhole) return;
    const size_t step = series.size() / kPointsWanted;
    size_t kept = 0;
    for (size_t i = 0; i < series.size(); i += step) series[kept++] = series[i];
    series.resize(kept);
}

std::string secondsOf(const Stopwatch& timer) {
    return toString(static_cast<float>(timer.elapsedMs()) / 1000.0f, 6, 2, ' ');
}

// Pixels that agree are dimmed and the others green. Returns the number of bytes that differ.
int paintDifferences(const unsigned char* image, const unsigned char* reference, Image& difference) {
    int errors = 0;
    for (size_t i = 0; i < difference.byteCount(); i += 4) {
        const int wrong =
            std::inner_product(image + i, image + i + 4, reference + i, 0, std::plus<>(), std::not_equal_to<>());
        unsigned char* pixel = difference.data() + i;
        for (int c = 0; c < 3; ++c) pixel[c] = wrong == 0 ? image[i + c] / 4 : 0;
        if (wrong != 0) pixel[1] = UCHAR_MAX;
        pixel[3] = UCHAR_MAX;
        errors += wrong;
    }
    return errors;
}

// The id comes from outside, and must not lead out of the write path.
std::string asFileName(std::string id) {
    std::replace(id.begin(), id.end(), '/', '_');
    std::replace(id.begin(), id.end(), '\\', '_');
    return id;
}

}  // namespace

void TestBaseVX::run() {
    if (!initialized) return;  // the test's objects do not exist, and the result that init left stands
    try {
        if (collectInterval != 0) {
            chartCollector = std::make_unique<zbf::ChartCollector>();
            chartCollector->start(runtimeInfoPtr, static_cast<int>(std::min<unsigned>(collectInterval, INT_MAX)));
        }
        logInfo("TestBaseVX::run");
        appRun();
    } catch (...) {
        recordCurrentException();
        logError(errorString);
    }
    createResult();
    afterResult();
}

void TestBaseVX::createResult() {
    const bool failed = !errorString.empty() || result().status() == zbf::ResultStatus::FAILED;
    if (collectInterval != 0 && !failed) addCharts();

    result().setUnit(scoreUnit());
    result().setBenchmarkVersion(kBenchmarkVersion);
    if (failed) {
        result().setStatus(zbf::ResultStatus::FAILED);
        if (!errorString.empty()) result().setErrorString(errorString);
    } else if (isCancelled()) {
        result().setStatus(zbf::ResultStatus::CANCELLED);
        result().setErrorString("Test cancelled");
    } else {
        result().setStatus(zbf::ResultStatus::OK);
        result().setScore(score);
        result().computeResult().setIterationCount(static_cast<int>(frameCount));
    }
    resultJsonText = resultGroup.toJsonString(false);
}

void TestBaseVX::addCharts() {
    std::vector<double>& times = frameTimeChart.values().front().values();
    logStatistics(times);
    thin(frameTimeChart.domain().values());
    thin(times);
    if (chartCollector) resultGroup.charts() = chartCollector->stop().charts();
    prependCharts(resultGroup.charts(), {frameTimeChart});
}

void TestBaseVX::setError(const std::string& text) {
    if (resultGroup.results().empty()) return;
    result().setStatus(zbf::ResultStatus::FAILED);
    result().setErrorString(text);
    result().setScore(-1.0);
    resultJsonText = resultGroup.toJsonString(false);
}

std::string TestBaseVX::deviceName() {
    return resultGroup.results().empty() ? "UNSET" : result().computeResult().deviceName();
}

void TestBaseVX::setupTimeChart(const std::string& id, const std::string& sampleAxis, const std::string& domainAxis,
                                const std::string& seriesName) {
    frameTimeChart = zbf::Chart(id, sampleAxis, domainAxis, {seriesName});
}

void TestBaseVX::addFrameTime(unsigned frame, float milliseconds) {
    frameTimeChart.domain().values().push_back(frame);
    frameTimeChart.values().front().values().push_back(milliseconds);
}

void TestBaseVX::printFrameTime(unsigned startUs, unsigned endUs) {
    // Fixed by the first call, so that the lines stay aligned.
    static const int digits = static_cast<int>(std::to_string(iterCount).size());
    const float milliseconds = static_cast<float>(endUs - startUs) / 1000.0f;
    if (collectInterval != 0) addFrameTime(frameCount, milliseconds);
    if (printdt) logInfo("dt(%s): %s", toString(frameCount, digits, '0'), toString(milliseconds, 6, 4, ' '));
}

void TestBaseVX::logTimings() {
    logInfo("iterCount: %s", frameCount);
    logInfo("%s sec - compute", secondsOf(computeTimer));
    logInfo("%s sec - transfer", secondsOf(transferTimer));
    logInfo("%s sec - render", secondsOf(renderTimer));
    logInfo("%s sec", secondsOf(totalTimer));
    logInfo("device: %s", deviceName());
    logInfo("result: %s %s", score, scoreUnit());
}

void TestBaseVX::presentNoVizImage() {
    if (!noviz) return;
    noVizRenderer->render();
    if (hostContextPtr) hostContextPtr->swapBuffers();
    noVizRenderer->finish();
}

bool TestBaseVX::verifyImages(const unsigned char* image, const unsigned char* reference, int width, int height) {
    if (!image || !reference) {
        logError("verifcation not supported");
        return false;
    }
    Image difference(width, height, PixelFormat::RGBA8);
    const int errors = paintDifferences(image, reference, difference);
    const std::string name = "diff_" + asFileName(descriptor.testId()) + "_" + toString(frameCount, 4, '0') + ".png";
    PNG::writePNG(std::move(difference), descriptor.env().writePath() + name, false);

    logInfo("verification error count: %s", errors);
    logInfo(errors == 0 ? "verification passed" : "verification failed");
    return errors == 0;
}

void prependCharts(std::vector<zbf::Chart>& destination, const std::vector<zbf::Chart>& source) {
    destination.insert(destination.begin(), source.begin(), source.end());
}

}  // namespace vx
