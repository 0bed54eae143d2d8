#include <gmock/gmock.h>

#include "platform/wirebay/Services.h"
#include "tests/seaswell/Communitizer.h"
#include "tests/seaswell/VX_FFTHost.h"
#include "unittests/support/Results.h"
#include "unittests/tests/seaswell/Harness.h"
#include "vx/base/TestBaseVX.h"

using namespace testing;

namespace {

std::string steps;  // what the host template has asked of the two classes below

// For each time that the calculator held the images, how long that was without getting and returning them.
std::vector<double> heldMs;

void note(const std::string& step) {
    steps += step + " ";
}

struct NotingCalculator {
    void setTargets(int, int) {}
    void setupSpectrum(int n) { note("spectrum" + std::to_string(n)); }
    void init(bool interop) { note(interop ? "interop" : "plain"); }
    void onInitialized() {}
    void calibrateIterations(unsigned target) {
        note("calibrate" + std::to_string(target));
        batchCount = 3;
    }
    void acquireImages() {
        note("acquire");
        vx::TestBaseVX::sleepMs(2);
        held.reset();
        held.start();
    }
    void releaseImages() {
        held.stop();
        heldMs.push_back(held.elapsedUs() / 1000.0);
        note("release");
        vx::TestBaseVX::sleepMs(2);
    }
    void transferImages() { note("transfer"); }
    void simulate(float t) {
        note("t" + PrintToString(t));
        vx::TestBaseVX::sleepMs(5);
    }

    int batchCount = 1;
    vx::Stopwatch held;
};

struct NotingRenderer {
    void setVersions(const vx::Version&, const vx::Version&) {}
    void init(int, int) {}
    int displacementTexture() { return 0; }
    int normalTexture() { return 0; }
    void render() {
        note("render");
        vx::TestBaseVX::sleepMs(20);
    }
    void finish() { note("finish"); }
};

struct FrameLoop : Test, Harness {
    FrameLoop() {
        steps.clear();
        heldMs.clear();
        onSwap = [] { note("swap"); };
    }

    std::string play() {
        return Harness::play(new Communitizer<VX_FFTHost<vx::TestBaseVX, NotingCalculator, NotingRenderer>>);
    }
};

}  // namespace

TEST_F(FrameLoop, ScoresOnlyTheTimeOfTheSimulation) {
    set("warmup", "true");
    set("iterCount", "2");
    ASSERT_EQ(play(), "OK");
    EXPECT_EQ(steps,
              "spectrum512 interop acquire calibrate25000 release "
              "acquire t0 release transfer render swap finish acquire t0.05 release transfer render swap finish ");
    EXPECT_EQ(takeJournal(), "testBegin endTest");

    const zbf::ResultGroup group = support::groupOf(resultJson);
    const std::vector<double>& times = group.charts().at(0).values().at(0).values();
    const double computeMs = times.at(0) + times.at(1);
    EXPECT_NEAR(2 * 3 * 1000 / group.results()[0].score(), computeMs - 0.5, 0.51);
    // However busy the machine, the timed region lies within the holding. The warm-up was the first to hold.
    constexpr double kRoundingMs = 0.01;
    for (const size_t frame : {0, 1})
        EXPECT_THAT(times.at(frame), AllOf(Gt(4), Lt(heldMs.at(frame + 1) + kRoundingMs)));
    EXPECT_EQ(group.results()[0].unit(), "iterations/sec");
}

TEST_F(FrameLoop, WithoutVisualisationShowsOnePictureAndOnlySimulates) {
    set("noviz", "true");
    set("verify", "true");
    set("iterCount", "2");
    EXPECT_EQ(play(), "OK");
    EXPECT_EQ(steps, "spectrum512 plain swap acquire t0 release acquire t0.05 release ");
}

TEST_F(FrameLoop, StopsByCountOrElseByTime) {
    const struct {
        const char *iterCount, *targetTime;
        Matcher<int> frames;
    } cases[] = {{"3", "0", 3}, {"0", "0", 1}, {"0", "500", AllOf(Gt(1), Le(25))}};
    for (const auto& c : cases) {
        set("iterCount", c.iterCount);
        set("targetTime", c.targetTime);
        play();
        EXPECT_THAT(support::resultOf(resultJson).computeResult().iterationCount(), c.frames);
    }
}

TEST_F(FrameLoop, FailsWhenTheResultsServiceDoesNotHearOfIt) {
    wirebay::Services& services = wirebay::Services::instance();
    for (const std::string& journal : {std::string(), dir.path("missing/journal")}) {
        services.setUp(journal);
        log.clear();
        EXPECT_EQ(play(), "no result");
        EXPECT_THAT(log.lines, Not(Contains("TestBaseVX::init")));

        services.setUp(dir.path("journal"));
        onSwap = [&] { services.setUp(journal); };
        EXPECT_EQ(play(), "FAILED: NETWORK_ERROR");
        EXPECT_EQ(support::resultOf(resultJson).score(), -1);
        EXPECT_THAT(support::groupOf(resultJson).charts(), SizeIs(4));
    }
}

TEST(Score, IsFiniteAndDoesNotWrap) {
    const struct {
        unsigned frames;
        int batch;
        double microseconds, score;
    } cases[] = {{500, 3, 20000500, 75}, {100000, 100000, 1000500, 1e10}, {1, 1, 250.5, 4000}, {1, 2, 0, 2e6}};
    for (const auto& c : cases) {
        vx::Stopwatch timer;
        timer.accumulatedTicks = static_cast<unsigned long long>(c.microseconds * vx::Stopwatch::frequency / 1e6);
        EXPECT_DOUBLE_EQ(stepsPerSecond(c.frames, c.batch, timer), c.score);
    }
}
