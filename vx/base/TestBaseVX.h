#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frameworks/zbfkit/ChartCollector.h"
#include "frameworks/zbfkit/TestBase.h"
#include "frameworks/zbfkit/WindowsRuntimeInfo.h"
#include "frameworks/zbfkit/schemas/ResultGroup.h"
#include "vx/base/BaseRenderer.h"
#include "vx/base/Stopwatch.h"
#include "vx/base/Version.h"
#include "vx/base/WorkSize.h"

namespace vx {

// The base of every GPU test: the fixed way from the descriptor to the result, around seven hooks.
// What a hook throws during init or run becomes a FAILED result; terminate catches nothing.
// TestBaseVX.cpp holds the set-up, and TestBaseVXRun.cpp the run and its reports.
class TestBaseVX : public zbf::TestBase {
public:
    TestBaseVX();
    ~TestBaseVX() override;

    bool init() override;
    void run() override;
    std::string resultJson() override { return resultJsonText; }
    bool terminate() override;
    float progress() override { return progressValue; }

    static void sleepMs(int milliseconds);

protected:
    // The env hooks bring the compute API up and down, the app hooks the test's own objects. A hook that fails may
    // leave its reason in errorString. The terminate hooks also run when their set-up did not, or only in part.
    virtual void createNoVizRenderer();
    virtual bool envInitialize() { return true; }
    virtual bool envTerminate() { return true; }
    virtual bool appInitialize() = 0;
    // The timed loop, which counts frameCount and writes score. It fails by throwing: its result is not looked at.
    virtual bool appRun() = 0;
    virtual bool appTerminate() = 0;
    virtual std::string scoreUnit() = 0;

    // The test's result, which exists once init has read the descriptor.
    zbf::Result& result() { return resultGroup.results().front(); }
    void createResult();
    void afterResult() {}
    // Fails the result from outside, also a finished one. Does nothing while there is none.
    void setError(const std::string& text);
    std::string deviceName();

    void setupTimeChart(const std::string& id, const std::string& sampleAxis, const std::string& domainAxis,
                        const std::string& seriesName);
    void addFrameTime(unsigned frame, float milliseconds);
    void printFrameTime(unsigned startUs, unsigned endUs);
    void logTimings();

    void presentNoVizImage();
    void drainEvents(std::vector<HostEvent>& events);
    // Compares two RGBA pictures, and writes one that shows the differences to the write path.
    bool verifyImages(const unsigned char* image, const unsigned char* reference, int width, int height);

    zbf::Descriptor descriptor;
    zbf::ResultGroup resultGroup;
    zbf::Result resultTemplate;
    std::unique_ptr<zbf::ChartCollector> chartCollector;
    zbf::WindowsRuntimeInfo windowsRuntimeInfo;
    zbf::Chart frameTimeChart;
    std::unique_ptr<BaseRenderer> noVizRenderer;

    // The parameters bear the names of their keys in raw_config. A test may give them other defaults before init.
    unsigned targetTime = 0;  // ms
    unsigned iterCount = 0;
    unsigned sleepTime = 0;
    unsigned collectInterval = 200;  // ms; 0 turns the charts off
    unsigned batchCount = 1;
    bool interop = true;
    bool warmup = true;
    bool dump = false;
    bool printdt = false;
    bool noviz = false;
    bool verify = false;
    float verifyEps = 0.0f;
    size_t wgsx = 1;
    size_t wgsy = 1;
    size_t wgsz = 1;

    Version glVersion;
    Version esVersion;
    WorkSize workSize;
    unsigned frameCount = 0;
    float progressValue = 0.0f;
    std::string errorString;  // not empty once the test has failed
    std::string resultJsonText;
    double score = 0.0;
    Stopwatch totalTimer;
    Stopwatch computeTimer;
    Stopwatch transferTimer;
    Stopwatch renderTimer;
    int width = 0;
    int height = 0;

private:
    bool readDescriptor();
    void readEnvironment();
    void readParameters();
    void logParameters();
    void addResultEntry();
    bool runSetUpHooks();
    void failInit();
    void recordCurrentException();
    void addCharts();

    bool initialized = false;
};

// The picture that a test shows in place of its own drawing, below the read path.
inline constexpr char kNoVizPicture[] = "/media/common/vexo_noviz.png";

void prependCharts(std::vector<zbf::Chart>& destination, const std::vector<zbf::Chart>& source);

}  // namespace vx
