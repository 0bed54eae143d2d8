// End to end: the built host loads the built module, and the software driver runs the shipped kernels.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "unittests/host/HostProgram.h"
#include "unittests/support/Files.h"
#include "unittests/support/Results.h"
#include "vx/base/PNG.h"
#include "vx/base/ResourcePaths.h"

#ifndef _WIN32
#include <sys/resource.h>

#include "unittests/host/XServer.h"
#endif

using namespace std::string_literals;
using namespace testing;
using support::outcomeOf;

namespace {

using Arguments = std::vector<std::string>;

// The mean difference of a colour byte, from 0 to 255.
double difference(const vx::Image& a, const vx::Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 255;
    const size_t pixels = static_cast<size_t>(a.width()) * a.height();
    const size_t aChannels = a.byteCount() / pixels;
    const size_t bChannels = b.byteCount() / pixels;
    double sum = 0;
    for (size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) sum += std::abs(a.data()[i * aChannels + c] - b.data()[i * bChannels + c]);
    }
    return sum / (3.0 * pixels);
}

vx::Image picture(const std::string& directory, const std::string& name) {
    vx::ResourcePaths::instance()->readPath = directory;
    return vx::PNG::readPNG(name, false);
}

// The picture in the README, which is the first frame of the default run on Linux.
vx::Image firstFrame() {
    return picture(SOURCE_DIR, "docs/ocean.png");
}

struct Host : Test {
    Host() { descriptor.fromJson(support::parse(support::readFile(support::dataDir() + "seaswell.json"))); }

    // One frame without warm-up, unless `more` says otherwise.
    Finished run(const Arguments& more) {
        Arguments arguments = {"--set", "iterCount=1", "--set", "warmup=false"};
        if (std::count(more.begin(), more.end(), "--driver") == 0)
            arguments.insert(arguments.end(), {"--driver", "software"});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runHost(arguments, dir.path(), surroundings);
    }

    std::string descriptorFile() { return dir.write("descriptor.json", descriptor.toJsonString(true)); }

    vx::Image shoot(Arguments more) {
        more.insert(more.end(), {"--screenshot", "shot.png"});
        last = run(more);
        EXPECT_EQ(last.code, 0) << last.errors;
        EXPECT_EQ(outcomeOf(last.output), "OK");
        return picture(dir.path(), "shot.png");
    }

    support::TempDir dir;
    zbf::Descriptor descriptor;
    Surroundings surroundings;
    Finished last;
};

}  // namespace

TEST_F(Host, DrawsTheOceanAndPrintsOnlyTheResult) {
    const double off = difference(shoot({}), firstFrame());
    EXPECT_LT(off, 1);
    RecordProperty("difference", PrintToString(off));
    EXPECT_THAT(last.errors, AllOf(HasSubstr("[drvbind] CUDA library loaded"), HasSubstr("its score is no GPU's"),
                                   Not(HasSubstr("frames shown"))));

    const zbf::ResultGroup group = support::groupOf(last.output);
    EXPECT_GT(group.results().at(0).score(), 0);
    char closing[100];
    std::snprintf(closing, sizeof(closing), "seaswell-host: %.1f iterations/sec on softcuda software device on the CPU",
                  group.results().at(0).score());
    EXPECT_THAT(last.closingLine(), StartsWith(closing));
    EXPECT_THAT(group.charts().at(1).values().at(0).values(), AllOf(Not(IsEmpty()), Each(Gt(100))));
    EXPECT_THAT(support::readFile(dir.path("seaswell-results.jsonl")),
                EndsWith(R"({"event":"endTest","result":)" + group.toJsonString(false) + "}\n"));
}

TEST_F(Host, DrawsTheSameWithoutVersionsAndFromAnotherReadPath) {
    dir.copyData("read path");
    dir.write("out/seaswell-results.jsonl", "");
    descriptor.env().setReadPath("read path");
    descriptor.env().setWritePath("out");
    descriptor.env().graphics() = {};
    EXPECT_LT(difference(shoot({descriptorFile()}), firstFrame()), 1);
    EXPECT_THAT(last.errors, HasSubstr("ptx read path: read path/src_cu"));
    EXPECT_THAT(support::readFile(dir.path("out/seaswell-results.jsonl")), HasSubstr("endTest"));
}

TEST_F(Host, DrawsTheSameOnOpenGLES) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine does not announce OpenGL ES, so SDL will not ask for it";
#endif
    descriptor.env().graphics().fromJson(
        support::parse(R"({"versions":[{"type":"GL","major":9,"minor":9},{"type":"ES"},{"type":"ES","major":9}]})"));
    EXPECT_LT(difference(shoot({descriptorFile()}), firstFrame()), 1);
    EXPECT_THAT(support::resultOf(last.output).computeResult().deviceDriver(), StartsWith("OpenGL ES"));
}

TEST_F(Host, DrawsAFlatSeaUnderTheSameSkyWithoutInterop) {
    EXPECT_THAT(difference(shoot({"--set", "interop=false"}), firstFrame()), AllOf(Gt(2), Lt(30)));
}

TEST_F(Host, ShowsTheStillPictureWithoutVisualisation) {
    const vx::Image still = picture(support::dataDir(), "media/common/vexo_noviz.png");
    descriptor.env().setWidth(still.width());
    descriptor.env().setHeight(still.height());
    EXPECT_LT(difference(shoot({descriptorFile(), "--set", "noviz=true", "--set", "warmup=true"}), still), 0.5);
}

TEST_F(Host, SaysInOneLineWhatWentWrong) {
    const auto with = [&](const std::string& name, const std::string& env) {
        return dir.write(name, R"({"version":1,"test_id":"","factory_method":"","env":)" + env + "}");
    };
    const struct {
        Arguments arguments;
        int code;
        std::string line, outcome;
    } cases[] = {
        {{"--unknown"}, 2, "--unknown", ""},
        {{"--driver", "other"}, 2, "--driver", ""},
        {{"--set", "noviz"}, 2, "expected KEY=JSON", ""},
        {{"--set", "noviz=yes"}, 2, "the value is no JSON", ""},
        {{"missing.json"}, 2, "cannot read the descriptor", ""},
        {{dir.write("empty.json", "{}")}, 2, "'version'", ""},
        {{with("gl.json", R"({"graphics":{"versions":[{"type":"GL","major":9,"minor":9}]}})")},
         2,
         "no OpenGL context",
         ""},
        {{with("huge.json", R"({"width":1e9,"height":1e9})")}, 2, "above 16384", ""},
        {{with("tall.json", R"({"width":1,"height":16385})")}, 2, "above 16384", ""},
        {{"--journal", "missing/journal"}, 1, "cannot write the journal", ""},
        {{with("path.json", R"({"read_path":"nowhere"})")}, 1, "FILE_OPEN_FAILED", "FAILED"},
        {{with("device.json", R"({"compute":{"type":"CU","config_index":5}})")}, 1, "no CUDA device", "FAILED"},
        {{"--set", "noviz=true", "--screenshot", "missing/shot.png"}, 1, "cannot write the screenshot", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Finished finished = run(c.arguments);
        EXPECT_EQ(finished.code, c.code);
        EXPECT_THAT(finished.closingLine(), HasSubstr(c.line));
        EXPECT_EQ(finished.output.empty() ? "" : support::resultOf(finished.output).statusToString(), c.outcome);
    }
}

TEST_F(Host, PrintsTheResultAlsoWhenAKernelsFaultSpoilsTheTeardown) {
    dir.copyData("data");
    dir.write("data/src_cu/ocean/fftradix_v75_m64_cc53.ptx", R"(.version 6.0 .target sm_52 .address_size 64
        .entry fftRadix8LDS512() { .reg .b64 %null; mov.u64 %null, 0; st.global.u64 [%null], %null; ret; })");
    descriptor.env().setReadPath("data");
    const Finished finished = run({descriptorFile()});
    EXPECT_EQ(finished.code, 1);
    EXPECT_EQ(outcomeOf(finished.output), "FAILED: CUDA error: [CUDA_ERROR_ILLEGAL_ADDRESS]");
    EXPECT_THAT(finished.errors, HasSubstr("did not end cleanly: CUDA error"));
}

TEST_F(Host, PrintsItsHelp) {
    const Finished finished = run({"--help"});
    EXPECT_EQ(finished.code, 0);
    EXPECT_THAT(finished.output, AllOf(HasSubstr("--screenshot"), HasSubstr("--driver auto|system|software")));
}

TEST_F(Host, FallsBackToTheSoftwareDriverOnlyWhenAllowed) {
    const Finished system = run({"--driver", "system", "--set", "noviz=true"});
    if (system.errors.find("Could not load CUDA library") == std::string::npos)
        GTEST_SKIP() << "this machine has a CUDA driver";
    EXPECT_EQ(system.code, 1);
    EXPECT_EQ(outcomeOf(system.output), "FAILED: ERROR_CU_ENVIRONMENT_CREATION_DRVBIND_INIT");
    EXPECT_THAT(run({"--driver", "auto", "--set", "noviz=true"}).output,
                AllOf(HasSubstr("software"), HasSubstr(R"("OK")")));
}

#ifndef _WIN32
namespace {

constexpr char kFrameLoopBegins[] = "VX_FFTHost::appRun";

struct HostOnHollowDriver : Host {
    Finished runAnswering(const std::string& call, const std::string& answer, const std::string& devices = "1") {
        const char* libraryPath = std::getenv("LD_LIBRARY_PATH");
        surroundings.variables = {
            {"LD_LIBRARY_PATH", support::fixtureDir() + "hollow" + (libraryPath ? ":"s + libraryPath : "")},
            {"HOLLOW_CALL", call},
            {"HOLLOW_ANSWER", answer},
            {"HOLLOW_DEVICES", devices}};
        return run({"--driver", "auto"});
    }
};

struct HostOnX : Host {
    void SetUp() override {
        if (server.display.empty()) GTEST_SKIP() << "Xvfb does not start";
        // On X, SDL's use of D-Bus leaks, and so does an OpenGL driver that is unloaded.
        surroundings.variables = {{"DISPLAY", server.display},
                                  {"SDL_VIDEODRIVER", "x11"},
                                  {"__GLX_VENDOR_LIBRARY_NAME", "mesa"},
                                  {"LSAN_OPTIONS", "detect_leaks=0"}};
    }

    XServer server;
};

}  // namespace

TEST_F(Host, StillPrintsTheResultWhenASignalCancels) {
    for (const auto& [signal, noviz] : {std::pair(SIGINT, "noviz=false"), {SIGTERM, "noviz=true"}}) {
        surroundings.onErrorLine = [signal = signal](const std::string& line, int host) {
            if (line == kFrameLoopBegins) kill(host, signal);
        };
        const Finished finished = run({"--set", "iterCount=-1", "--set", noviz});
        EXPECT_EQ(finished.code, 130);
        EXPECT_EQ(outcomeOf(finished.output), "CANCELLED: Test cancelled");
    }
}

TEST_F(Host, ReportsAJournalThatReachesTheLimitOfItsSize) {
    // Far above what the OpenGL driver writes, to which the limit applies as well.
    constexpr rlim_t kLimit = 1 << 28;
    const std::string journal = dir.write("journal", "");
    std::filesystem::resize_file(journal, kLimit - 10);

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit lowered = {kLimit, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
    const Finished finished = run({"--journal", journal});
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(finished.code, 1);
    EXPECT_THAT(finished.closingLine(), HasSubstr("cannot write the journal"));
}

TEST_F(HostOnHollowDriver, NamesTheCauseAndAWayOutButNeverFallsBack) {
    using Text = Matcher<std::string>;
    const Text notStarted = HasSubstr("does not start; --driver software");
    const Text noDevice = HasSubstr("has no device; --driver software");
    const Text notShared = AllOf(ContainsRegex("'hollow device' cannot share textures with OpenGL on '[^']+'"),
                                 HasSubstr("must be the same GPU"), EndsWith("--set interop=false\n"));
    const Text noAdvice = AllOf(Not(HasSubstr("--driver")), Not(HasSubstr("--set")));
    const struct {
        std::string call, answer, devices, error;
        Text errors;
    } cases[] = {
        {"cuInit", "803", "1", "CUDA error: [CUDA_ERROR_UNKNOWN]", AllOf(HasSubstr("returned 803"), notStarted)},
        {"cuInit", "100", "1", "CUDA error: [CUDA_ERROR_NO_DEVICE]", noDevice},
        {"", "", "0", "appInit: ", noDevice},
        {"cuGraphicsGLRegisterImage", "304", "1", "CUDA error: [CUDA_ERROR_OPERATING_SYSTEM]", notShared},
        {"cuGraphicsMapResources", "999", "1", "CUDA error: [CUDA_ERROR_UNKNOWN]", notShared},
        {"cuLaunchKernel", "999", "1", "CUDA error: [CUDA_ERROR_UNKNOWN]", noAdvice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call + " " + c.answer);
        const Finished finished = runAnswering(c.call, c.answer, c.devices);
        EXPECT_EQ(finished.code, 1);
        EXPECT_EQ(outcomeOf(finished.output), "FAILED: " + c.error);
        EXPECT_THAT(finished.errors, c.errors);
    }
}

TEST_F(HostOnHollowDriver, AcknowledgesASignalWhileTheDriverHangsAndEndsAtTheNext) {
    surroundings.onErrorLine = [](const std::string& line, int host) {
        const bool acknowledged = line.rfind("seaswell-host: cancelling", 0) == 0;
        if (acknowledged) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        if (acknowledged || line == "the driver hangs") kill(host, SIGINT);
    };
    const Finished finished = runAnswering("cuInit", "hang");
    EXPECT_EQ(finished.code, 130);
    EXPECT_EQ(finished.closingLine(), "seaswell-host: ended by another signal, without a result\n");
}

TEST_F(HostOnX, EndsInOneLineWhenTheConnectionIsLost) {
    surroundings.onErrorLine = [&](const std::string& line, int) {
        if (line == kFrameLoopBegins) server.stop();
    };
    const Finished finished = run({"--set", "iterCount=-1", "--set", "noviz=true"});
    EXPECT_EQ(finished.code, 1);
    EXPECT_THAT(finished.errors, EndsWith("\nseaswell-host: the connection to the X server was lost\n"));
}

TEST_F(HostOnX, GoesOnToOpenGLAfterARefusedOpenGLES) {
    descriptor.env().graphics().fromJson(
        support::parse(R"({"versions":[{"type":"ES","major":3,"minor":9},{"type":"GL","major":4,"minor":3}]})"));
    const Finished finished = run({descriptorFile(), "--set", "noviz=true"});
    EXPECT_EQ(finished.code, 0) << finished.errors;
}

TEST_F(HostOnX, FullscreenWithoutASizeDrawsAtTheScreens) {
    descriptor.env().setWidth(320);
    descriptor.env().setHeight(200);
    const vx::Image windowed = shoot({descriptorFile()});
    descriptor.env().setWidth(0);
    descriptor.env().setHeight(0);
    descriptor.env().graphics().setFullscreen(true);
    EXPECT_LT(difference(shoot({descriptorFile()}), windowed), 0.5);
}
#endif
