#include <gmock/gmock.h>

#include <thread>

#include "unittests/support/DriverSpy.h"
#include "unittests/support/GLContext.h"
#include "unittests/support/SoftwareDriver.h"
#include "unittests/tests/seaswell/Sea.h"

using namespace testing;

namespace {

struct Calculator : Test, support::GLContext, support::CudaEnvironment, Sea {};

// Its steps take the time that they are told to.
struct Timed final : VX_FFTCalculator {
    void acquireImages() override {}
    void releaseImages() override {}
    void reserved() override {}
    void transferImages() override {}
    void simulate(float) override {
        probes.push_back(batchCount);
        if (batchCount == slowFrom) std::this_thread::sleep_for(std::chrono::milliseconds(1024));
    }

    int slowFrom = 0;
    std::vector<int> probes;
};

}  // namespace

TEST_F(Calculator, GivesTheSumOfItsWavesAlsoLateInARun) {
    expectTheSumOfItsWaves();
}

TEST_F(Calculator, GivesUnitNormalsThatWrapAtTheEdges) {
    start(true);
    frame(1);
    const Texels image = read(displacement);
    const Texels normal = read(normals);
    const auto height = [&](int x, int z) { return double{image[(z + kN) % kN * kN + (x + kN) % kN][1]}; };

    int wrong = 0;
    for (int i = 0; i < kPoints; ++i) {
        const int x = i % kN;
        const int z = i / kN;
        const double up[] = {height(x - 1, z) - height(x + 1, z), 2 * 2000.0 / kN, height(x, z - 1) - height(x, z + 1)};
        const double length = std::hypot(up[0], up[1], up[2]);
        for (int c = 0; c < 3; ++c) wrong += !(std::abs(normal[i][c] - up[c] / length) < 1e-5);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Calculator, LaunchesFifteenKernelsAStepAndWaitsOnce) {
    start(true);
    calculator.batchCount = 3;
    const support::DriverSpy spy;
    frame(0);

    std::vector<std::string> expected = {"cuGraphicsMapResources", "cuGraphicsMapResources", "cuStreamSynchronize"};
    expected.insert(expected.end(), 45, "cuLaunchKernel");
    expected.insert(expected.end(), {"cuStreamSynchronize", "cuGraphicsUnmapResources", "cuGraphicsUnmapResources",
                                     "cuStreamSynchronize", "cuStreamSynchronize"});
    EXPECT_EQ(spy.calls, expected);
}

TEST_F(Calculator, LeavesTheTexturesAloneWithoutInterop) {
    start(false);
    const support::DriverSpy spy;
    frame(0);
    EXPECT_THAT(spy.calls, SizeIs(15 + 2));
    EXPECT_TRUE(read(displacement) == Texels(kPoints));
}

TEST(Calibration, FitsTheBatchToAFrame) {
    Timed calculator;
    calculator.slowFrom = 256;
    EXPECT_EQ(calculator.calibrateIterations(25000), 625);
    EXPECT_THAT(calculator.probes, ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256));
    // 10 if the sleep were exact; a busy machine makes it longer.
    EXPECT_THAT(calculator.batchCount, AllOf(Ge(5), Le(10)));

    calculator.slowFrom = 1;
    calculator.calibrateIterations(0);
    EXPECT_EQ(calculator.batchCount, 1);
}

TEST(Calibration, EndsWhenStepsTakeNoTime) {
    Timed calculator;
    calculator.calibrateIterations(0);
    EXPECT_EQ(calculator.probes.back(), 1 << 30);
    EXPECT_GT(calculator.batchCount, 1 << 20);
}
