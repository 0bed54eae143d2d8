#include "vx/base/TestBaseVX.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "unittests/support/Files.h"
#include "unittests/support/LogCapture.h"
#include "unittests/support/PngBytes.h"
#include "unittests/support/Results.h"
#include "vx/base/PNG.h"

using namespace std::string_literals;
using support::groupOf;
using support::outcomeOf;
using support::resultOf;
using namespace testing;

namespace {

// A test whose hooks record their order and do what each case tells them.
struct Lifecycle : Test, vx::TestBaseVX, HostContext {
    using Hook = std::function<bool()>;

    bool start(const std::string& rawConfig = "{}", const std::string& id = "sea") {
        setDescriptorJson(R"({"version":1,"factory_method":"","test_id":")" + id + R"(","raw_config":)" + rawConfig +
                          R"(,"env":{"width":64,"height":48,"read_path":")" + dir.path() + R"(","write_path":")" +
                          dir.path() +
                          R"(","graphics":{"versions":[{"type":"GL","major":4,"minor":3},)"
                          R"({"type":"ES","major":3,"minor":1},{"type":"GL","major":3,"minor":2}]}}})");
        setHostContext(this);
        return init();
    }

    bool runFrames(unsigned count) {
        for (; frameCount < count; ++frameCount) addFrameTime(frameCount, frameCount % 2 == 0 ? 1.0f : 4.0f);
        score = 75;
        return true;
    }

    bool record(const char* name, const Hook& hook = nullptr) {
        calls.emplace_back(name);
        return !hook || hook();
    }

    void makeCurrent() override { record("makeCurrent"); }
    void swapBuffers() override { record("swapBuffers"); }
    bool envInitialize() override { return record("envInitialize", onEnvInitialize); }
    bool appInitialize() override { return record("appInitialize", onAppInitialize); }
    bool appRun() override { return record("appRun", onRun); }
    bool appTerminate() override { return record("appTerminate"); }
    bool envTerminate() override { return record("envTerminate"); }
    std::string scoreUnit() override { return "waves"; }

    Hook onEnvInitialize, onAppInitialize;
    Hook onRun = [this] { return runFrames(2); };
    std::vector<std::string> calls;
    support::TempDir dir;
    support::LogCapture log;
};

// For tables, whose every row needs a test of its own.
struct Row : Lifecycle {
    void TestBody() override {}
    using Lifecycle::errorString;
    using Lifecycle::workSize;
};

std::vector<std::string> chartIds(const std::string& resultJson) {
    const zbf::ResultGroup group = groupOf(resultJson);
    std::vector<std::string> ids;
    for (const zbf::Chart& chart : group.charts()) ids.push_back(chart.chartId());
    return ids;
}

const auto kAllCharts = ElementsAre("compute time (msecs)", "frequency", "temperature", "level");

}  // namespace

TEST_F(Lifecycle, GoesFromDescriptorToResult) {
    ASSERT_TRUE(start());
    EXPECT_EQ(resultJson(), "");
    run();
    EXPECT_TRUE(terminate());

    EXPECT_THAT(calls,
                ElementsAre("makeCurrent", "envInitialize", "appInitialize", "appRun", "appTerminate", "envTerminate"));
    EXPECT_THAT(log.lines,
                ElementsAre("TestBaseVX::init", "Parameters:", ">targetTime: 0", ">iterCount: 0", ">sleepTime: 0",
                            ">collectInterval: 200", ">interop: true", ">warmup: true", ">dump: false",
                            ">printdt: false", ">verify: false", ">verifyEps: 0", "TestBaseVX::run",
                            "average dt: 2.5 ms", "std dev: 1.5 ms", "TestBaseVX::terminate"));
    EXPECT_EQ(std::tuple(width, height, glVersion.major, glVersion.minor, esVersion.minor),
              std::tuple(64, 48, 3, 2, 1));

    EXPECT_THAT(resultJson(),
                HasSubstr(R"("benchmark_version":"2.0.0","test_id":"sea","result_id":"sea","status":"OK",)"
                          R"("error_string":"","score":75.0,"unit":"waves")"));
    EXPECT_THAT(resultJson(),
                HasSubstr(R"("domain_axis":"iteration","sample_axis":"milliseconds","domain":{"name":)"
                          R"("iteration","values":[0.0,1.0]},"values":[{"name":"delta time","values":[1.0,4.0]}])"));
    EXPECT_EQ(resultOf(resultJson()).computeResult().iterationCount(), 2);
    EXPECT_THAT(chartIds(resultJson()), kAllCharts);

    setError("NETWORK_ERROR");
    EXPECT_EQ(outcomeOf(resultJson()), "FAILED: NETWORK_ERROR");
    EXPECT_EQ(resultOf(resultJson()).score(), -1);
    EXPECT_THAT(chartIds(resultJson()), kAllCharts);
}

TEST(Parameters, AreConvertedAsLogged) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("targetTime":-1)", ">targetTime: 4294967295"},
        {R"("targetTime":4294967298.9)", ">targetTime: 2"},
        {R"("iterCount":1e20)", ">iterCount: 0"},
        {R"("collectInterval":"5")", ">collectInterval: 200"},
        {R"("sleepTime":3)", ">sleepTime: 3"},
        {R"("verifyEps":1e300)", ">verifyEps: inf"},
        {R"("warmup":0)", ">warmup: true"},
        {R"("verify":true,"interop":true)", ">interop: false"},
        {R"("verify":true)", ">warmup: false"},
        {R"("dump":true)", ">dump: true"},
    };
    for (const auto& [members, line] : cases) {
        Row test;
        test.start("{" + members + "}");
        EXPECT_THAT(test.log.lines, Contains(line)) << members;
    }
}

TEST(Parameters, MakeAWorkSize) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"wgsx":8})", "{8}"},
        {R"({"wgsy":4})", "{1, 4}"},
        {R"({"wgsx":-1,"wgsy":1e30,"wgsz":-1e30})",
         "{18446744073709551615, 18446744073709551615, 9223372036854775808}"},
    };
    for (const auto& [config, size] : cases) {
        Row test;
        test.start(config);
        EXPECT_EQ(test.workSize.toString(), size);
    }
}

TEST_F(Lifecycle, ADescriptorThatDoesNotParseLeavesNoResult) {
    setDescriptorJson("{}");
    EXPECT_FALSE(init());
    setError("ignored");
    run();
    EXPECT_EQ(resultJson(), "");
    EXPECT_EQ(deviceName(), "UNSET");
    EXPECT_THAT(log.errors, ElementsAre("Descriptor::fromJsonString - Value of required field is null: 'version'"));
    EXPECT_THAT(calls, IsEmpty());
}

TEST(FailedInit, TellsWhy) {
    const auto picture = [](const std::string& bytes) {
        return [bytes](Row& test) { test.dir.write("media/common/vexo_noviz.png", bytes); };
    };
    const std::string grey = support::pngFile(1, 1, 8, 0, "\0x"s);
    const struct {
        std::function<void(Row&)> prepare;
        std::string error, lastHook;
    } cases[] = {
        {[](Row& t) { t.onEnvInitialize = [] { return false; }; }, "appInit: ", "envInitialize"},
        {[](Row& t) { t.onEnvInitialize = [&t] { return (t.errorString = "left").empty(); }; }, "left",
         "envInitialize"},
        {[&](Row& t) {
             picture(grey)(t);
             t.onAppInitialize = []() -> bool { throw std::runtime_error("100%s"); };
         },
         "100%s", "appInitialize"},
        {[](Row&) {}, "FILE_OPEN_FAILED", "envInitialize"},
        {picture("text"), "[PNG] Error: The picture is not a PNG file.", "envInitialize"},
        {picture(grey.substr(0, 40)), "[PNG] Error: The picture is cut short.", "envInitialize"},
        {picture(support::pngFile(1, 1, 16, 0, "\0xx"s)), "[PNG] Error: The picture is not 8-bit grey, RGB or RGBA.",
         "envInitialize"},
    };
    for (const auto& c : cases) {
        Row test;
        c.prepare(test);
        EXPECT_FALSE(test.start(R"({"noviz":true})"));
        test.run();
        EXPECT_EQ(outcomeOf(test.resultJson()), "FAILED: " + c.error);
        EXPECT_EQ(test.calls.back(), c.lastHook);
        EXPECT_THAT(chartIds(test.resultJson()), IsEmpty());
        EXPECT_THAT(test.log.errors, ElementsAre(test.errorString));
    }
}

TEST(FailedRun, WinsOverCancellationAndHasNoCharts) {
    const std::pair<Lifecycle::Hook, const char*> cases[] = {
        {[]() -> bool { throw std::runtime_error("lost"); }, "FAILED: lost"},
        {[]() -> bool { throw std::runtime_error(""); }, "FAILED: Unknown error"},
        {[]() -> bool { throw vx::PNG::InvalidPNGFileException(); },
         "FAILED: [PNG] Error: The picture is not a PNG file."},
    };
    for (const auto& [hook, reported] : cases) {
        Row test;
        test.onRun = hook;
        ASSERT_TRUE(test.start(R"({"collectInterval":1})"));
        test.cancel();
        test.run();
        EXPECT_EQ(outcomeOf(test.resultJson()), reported);
        EXPECT_THAT(chartIds(test.resultJson()), IsEmpty());
    }
}

TEST_F(Lifecycle, LetsTheHostsOwnKindOfExceptionThrough) {
    onRun = []() -> bool { throw 7; };
    ASSERT_TRUE(start());
    EXPECT_THROW(run(), int);
}

TEST_F(Lifecycle, ChartsTheRuntimeInformationThatTheHostGives) {
    struct NoProcessors : zbf::WindowsRuntimeInfo {
        int cpuCount() const override { return 0; }
    } info;
    setRuntimeInfo(&info);
    ASSERT_TRUE(start());
    run();
    EXPECT_THAT(groupOf(resultJson()).charts().at(1).values(), ElementsAre(Property(&zbf::Samples::name, "GPU")));

    setRuntimeInfo(nullptr);
    run();
    EXPECT_EQ(outcomeOf(resultJson()), "FAILED: [ChartCollector] Error: No runtime information.");
}

TEST_F(Lifecycle, CanBeCancelledFromAnotherThread) {
    onRun = [this] {
        std::thread other([this] { cancel(); });
        while (!isCancelled()) std::this_thread::yield();
        other.join();
        score = 75;
        return false;
    };
    ASSERT_TRUE(start(R"({"collectInterval":-1})"));
    run();
    EXPECT_EQ(outcomeOf(resultJson()), "CANCELLED: Test cancelled");
    EXPECT_EQ(resultOf(resultJson()).score(), 0);
    EXPECT_THAT(chartIds(resultJson()), kAllCharts);
    EXPECT_THAT(log.lines, IsSupersetOf({"average dt: 0 ms", "std dev: 0 ms"}));
}

TEST_F(Lifecycle, ACollectIntervalOfZeroTurnsTheChartsOff) {
    ASSERT_TRUE(start(R"({"collectInterval":0.5})"));
    run();
    EXPECT_EQ(outcomeOf(resultJson()), "OK");
    EXPECT_THAT(chartIds(resultJson()), IsEmpty());
    EXPECT_EQ(log.lines.back(), "TestBaseVX::run");
}

TEST(FrameTimes, AreThinnedInLongRuns) {
    const struct { unsigned frames, points, step; } cases[] = {{1000, 1000, 1}, {1001, 501, 2}, {2999, 600, 5}};
    for (const auto& c : cases) {
        Row test;
        test.onRun = [&] { return test.runFrames(c.frames); };
        test.start();
        test.run();
        const zbf::Chart chart = groupOf(test.resultJson()).charts().at(0);
        ASSERT_THAT(chart.domain().values(), SizeIs(c.points));
        EXPECT_THAT(chart.values()[0].values(), SizeIs(c.points));
        EXPECT_EQ(chart.domain().values().back(), (c.points - 1) * c.step);
    }
}

TEST_F(Lifecycle, ReportsTimings) {
    start(R"({"printdt":true,"iterCount":100})");
    runFrames(7);
    result().computeResult().setDeviceName("chip");
    computeTimer.accumulatedTicks = 25 * vx::Stopwatch::frequency;
    renderTimer.accumulatedTicks = vx::Stopwatch::frequency / 2;
    totalTimer.accumulatedTicks = 1000 * vx::Stopwatch::frequency;
    log.clear();
    printFrameTime(4294967295, 1499);
    logTimings();
    EXPECT_THAT(log.lines,
                ElementsAre("dt(007): 1.5000", "iterCount: 7", " 25.00 sec - compute", "  0.00 sec - transfer",
                            "  0.50 sec - render", "1000.00 sec", "device: chip", "result: 75 waves"));
    EXPECT_EQ(frameTimeChart.values()[0].values().back(), 1.5);
}

TEST_F(Lifecycle, VerifiesImagesInsideTheWritePath) {
    start("{}", R"(/../a\\b)");
    const unsigned char image[] = {255, 100, 7, 9, 1, 2, 3, 4};
    const unsigned char other[] = {255, 100, 7, 9, 1, 2, 0, 0};
    log.clear();
    EXPECT_TRUE(verifyImages(image, image, 2, 1));
    EXPECT_FALSE(verifyImages(image, other, 2, 1));
    EXPECT_FALSE(verifyImages(image, nullptr, 2, 1));
    EXPECT_THAT(log.lines,
                ElementsAre("verification error count: 0", "verification passed", "verification error count: 2",
                            "verification failed", "verifcation not supported"));

    const vx::Image difference = vx::PNG::readPNG("diff__.._a_b_0000.png", false);
    EXPECT_THAT(std::vector(difference.data(), difference.data() + 8), ElementsAre(63, 25, 1, 255, 0, 255, 0, 255));
}

TEST_F(Lifecycle, DrainsTheHostsEvents) {
    struct : EventSource {
        HostEvent next() override { return {{++count, 0}}; }
        bool hasNext() override { return count < 2; }
        uint64_t count = 0;
    } source;
    std::vector<HostEvent> events;
    drainEvents(events);
    setEventSource(&source);
    drainEvents(events);
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[1].words[0], 2u);
}
