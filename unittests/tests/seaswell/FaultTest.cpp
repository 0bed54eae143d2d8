// The whole test under everything that can go wrong around it. None of it may harm the host.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "tests/seaswell/Factory.h"
#include "unittests/support/DriverSpy.h"
#include "unittests/support/GLContext.h"
#include "unittests/support/Results.h"
#include "unittests/support/SoftwareDriver.h"
#include "unittests/tests/seaswell/Harness.h"

namespace fs = std::filesystem;
using namespace testing;
using support::DriverSpy;

namespace {

decltype(cuLaunchKernel) fullLaunch = nullptr;

// One block goes through all the driver's checks, and the sea does not matter here.
CUresult launchOneBlock(CUfunction function, unsigned, unsigned, unsigned, unsigned bx, unsigned by, unsigned bz,
                        unsigned sharedBytes, CUstream stream, void** args, void** extra) {
    return fullLaunch(function, 1, 1, 1, bx, by, bz, sharedBytes, stream, args, extra);
}

struct Faults : Test, support::GLContext, support::SoftwareDriver, Harness {
    Faults() { fullLaunch = shortened.original; }

    // Whatever its outcome, a test reports its begin and its end once, and gives back all that it took.
    std::string playChecked(DriverSpy& spy, zbf::TestBase* newTest = create_test_seaswell().test) {
        log.clear();
        std::string outcome = play(newTest);
        EXPECT_EQ(takeJournal(), "testBegin endTest");
        EXPECT_THAT(spy.misaccounted(), IsEmpty());
        return outcome;
    }

    std::string playChecked(zbf::TestBase* newTest = create_test_seaswell().test) {
        DriverSpy spy;
        return playChecked(spy, newTest);
    }

    // Makes the read path a copy that a case may damage. Its name is a trap for every format.
    std::string copyReadPath() {
        dir.copyData("%s %n");
        descriptor.env().setReadPath(dir.path("%s %n/"));
        return "%s %n/";
    }

    const support::Swapped<drvbind::prototype::cuLaunchKernel> shortened{cuLaunchKernel, launchOneBlock};
};

struct DriverFaults : Faults, WithParamInterface<std::tuple<bool, bool>> {};

}  // namespace

TEST_P(DriverFaults, EachCallMayFail) {
    const auto [interop, forGood] = GetParam();
    set("interop", interop ? "true" : "false");
    const std::vector<std::string> calls = [&] {
        DriverSpy spy;
        EXPECT_EQ(playChecked(spy), "OK");
        return spy.calls;
    }();
    ASSERT_THAT(calls, Contains("cuCtxDestroy"));
    RecordProperty("calls", static_cast<int>(calls.size()));

    // Only a failure in the teardown leaves the run itself valid.
    const size_t teardown = std::find(calls.begin(), calls.end(), "cuMemFree") - calls.begin();
    for (size_t index = 0; index < calls.size(); ++index) {
        SCOPED_TRACE(std::to_string(index) + ", " + calls[index]);
        {
            DriverSpy spy;
            spy.failAt(index, forGood);
            const std::string expected = index < teardown ? "FAILED: " : "OK, then ";
            EXPECT_THAT(playChecked(spy), StartsWith(expected + DriverSpy::kInjectedText));
        }
        ASSERT_EQ(playChecked(), "OK");
    }
}

INSTANTIATE_TEST_SUITE_P(InteropAndForGood, DriverFaults, Combine(Bool(), Bool()));

TEST_F(Faults, ATestMayBeDeletedWithoutTerminate) {
    for (const bool driverFails : {false, true}) {
        DriverSpy spy;
        ASSERT_TRUE(adopt(create_test_seaswell().test).init());
        if (driverFails) spy.failAt(spy.calls.size() + 5, true);
        test->run();
        test.reset();
        EXPECT_THAT(spy.misaccounted(), IsEmpty());
    }
    takeJournal();
    EXPECT_EQ(playChecked(), "OK");
}

TEST_F(Faults, AFailedInitEndsOnceAlsoIfTheHostRunsAndDeletesIt) {
    set("warmup", "true");
    DriverSpy spy;
    const support::Swapped refusing(cuLaunchKernel, [](auto...) { return CUDA_ERROR_LAUNCH_FAILED; });
    ASSERT_FALSE(adopt(create_test_seaswell().test).init());
    test->run();
    EXPECT_EQ(support::outcomeOf(test->resultJson()), std::string("FAILED: ") + DriverSpy::kInjectedText);
    test.reset();
    EXPECT_EQ(takeJournal(), "testBegin endTest");
    EXPECT_THAT(spy.misaccounted(), IsEmpty());
    EXPECT_EQ(support::liveObjectCount(), 0u);
}

TEST_F(Faults, EachFileMayBeMissingEmptyOrCutShort) {
    set("noviz", "true");
    const std::string root = copyReadPath();
    const auto ptx = [](const std::string& name) { return "src_cu/ocean/" + name + "_v75_m64_cc53.ptx"; };
    const Matcher<std::string> badPtx = AnyOf(HasSubstr("CUDA error"), HasSubstr("is missing"));
    const Matcher<std::string> badShader = HasSubstr("GL_BUILD_PROGRAM_FAILED");
    const std::pair<std::string, Matcher<std::string>> files[] = {
        {ptx("ocean"), badPtx},
        {ptx("fftradix"), badPtx},
        {ptx("transpose"), badPtx},
        {"src_gl/common/fsq.vs", badShader},
        {"src_gl/common/fsq.fs", badShader},
        {"src_gl/ocean/skylight.vs", badShader},
        {"src_gl/ocean/skylight.fs", badShader},
        {"src_gl/ocean/specular.vs", badShader},
        {"src_gl/ocean/specular.fs", badShader},
        {"media/common/vexo_noviz.png", HasSubstr("[PNG]")},
    };
    for (const auto& [name, damaged] : files) {
        SCOPED_TRACE(name);
        const std::string bytes = support::readFile(dir.path(root + name));
        fs::remove(dir.path(root + name));
        EXPECT_THAT(playChecked(),
                    AnyOf("FAILED: FILE_OPEN_FAILED", "FAILED: CUDA error: [CUDA_ERROR_FILE_NOT_FOUND]"));
        for (const size_t length : {size_t{0}, bytes.size() / 2}) {
            dir.write(root + name, bytes.substr(0, length));
            EXPECT_THAT(playChecked(), AllOf(StartsWith("FAILED: "), damaged)) << length;
        }
        dir.write(root + name, bytes);
    }
    EXPECT_EQ(playChecked(), "OK");
}

TEST_F(Faults, OnlyTheLaunchedKernelsAreRequired) {
    const std::string root = copyReadPath() + "src_cu/ocean/";
    const struct {
        std::string module, kernel;
        bool launched;
    } cases[] = {
        {"ocean", "generateSpectrum", true},        {"ocean", "updateHeightMap", true},
        {"ocean", "updateNormalMap", true},         {"fftradix", "fftRadix8LDS512", true},
        {"transpose", "transpose16x16Local", true}, {"transpose", "transposeScale16x16Local", true},
        {"fftradix", "fftRadix8", false},
    };
    for (const auto& c : cases) {
        const std::string file = root + c.module + "_v75_m64_cc53.ptx";
        const std::string text = support::readFile(dir.path(file));
        dir.write(file, std::string(text).insert(text.find(c.kernel + "("), "renamed_"));
        EXPECT_EQ(playChecked(),
                  c.launched ? "FAILED: [CU_FFTCalculator] Error: The kernel " + c.kernel + " is missing." : "OK");
        dir.write(file, text);
    }
}

TEST_F(Faults, TheDescriptorMayBeHostile) {
    const auto env = [](const std::string& members) {
        return R"("env":{"read_path":")" + support::dataDir() + "\"," + members + "}";
    };
    const auto config = [](const std::string& members) {
        return R"("raw_config":{"iterCount":1,"warmup":false,)" + members + "}";
    };
    const Matcher<std::string> failed = StartsWith("FAILED: ");
    // Each of these takes the place of the member of that name.
    const std::pair<std::string, Matcher<std::string>> cases[] = {
        {R"("version":"one")", "no result"},
        {"\"test_id\":\"\xFF\"", "no result"},
        {R"("raw_config":)" + std::string(100000, '[') + std::string(100000, ']'), "no result"},
        {R"("version":-1e308,"test_id":"%s%n\u0000\ud83c\udf0a")", "OK"},
        {R"("env":[1])", "FAILED: FILE_OPEN_FAILED"},
        {R"("env":{"read_path":"%s%s%n"})", "FAILED: FILE_OPEN_FAILED"},
        {env(R"("width":"wide","height":null,"graphics":7)"), "OK"},
        {env(R"("width":1,"height":0)"), "OK"},
        {env(R"("width":-5,"height":64)"), failed},
        {env(R"("width":1e99,"height":1e99)"), failed},
        {env(R"("compute":{"type":"CU","config_index":1e99})"), failed},
        {env(R"("graphics":{"versions":[{"type":"GL","major":1e99,"minor":-1e99}]})"),
         "FAILED: GL_BUILD_PROGRAM_FAILED"},
        {config(R"("collectInterval":-1,"targetTime":-1e308,"batchCount":0,"wgsx":0,"wgsy":1e308,"wgsz":-1e308)"),
         "OK"},
        {config(R"("interop":"no","noviz":[],"sleepTime":{},"verifyEps":1e308,"iterCount":1e300,"targetTime":0)"),
         "OK"},
    };
    const std::string base = descriptor.toJsonString(false);
    for (const auto& [members, outcome] : cases) {
        zbf::TestBase* hostile = create_test_seaswell().test;
        hostile->setDescriptorJson(base.substr(0, base.size() - 1) + "," + members + "}");
        EXPECT_THAT(playChecked(hostile), outcome) << members.substr(0, 200);
    }
}

TEST_F(Faults, ThereMayBeNoOpenGLContext) {
    std::thread([this] { EXPECT_EQ(playChecked(), "FAILED: [OpenGL] Error: No context is current."); }).join();
}

TEST_F(Faults, CancellationEndsTheRunAfterTheFrame) {
    set("iterCount", "0");
    set("targetTime", "-1");
    set("collectInterval", "1");
    const auto expectCancelledAfter = [&](size_t frames, zbf::TestBase* newTest) {
        EXPECT_EQ(playChecked(newTest), "CANCELLED: Test cancelled");
        EXPECT_THAT(support::groupOf(resultJson).charts().at(0).domain().values(), SizeIs(frames));
        EXPECT_THAT(log.lines, Not(Contains(StartsWith("result: "))));
    };

    zbf::TestBase* early = create_test_seaswell().test;
    early->cancel();
    expectCancelledAfter(1, early);

    onSwap = [this, swaps = 0]() mutable {
        if (++swaps == 3) test->cancel();
    };
    expectCancelledAfter(3, create_test_seaswell().test);

    onSwap = nullptr;
    ASSERT_TRUE(adopt(create_test_seaswell().test).init());
    std::thread other([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        test->cancel();
    });
    test->run();
    other.join();
    EXPECT_EQ(support::outcomeOf(test->resultJson()), "CANCELLED: Test cancelled");
    test.reset();
}

TEST_F(Faults, ManyTestsInARowLeaveNothingBehind) {
    descriptor.env().setWidth(8);
    descriptor.env().setHeight(8);
    for (int round = 0; round < 20; ++round) {
        set("noviz", round % 2 == 0 ? "true" : "false");
        set("interop", round % 4 < 2 ? "true" : "false");
        ASSERT_EQ(playChecked(), "OK");
    }
    EXPECT_EQ(support::liveObjectCount(), 0u);
}
