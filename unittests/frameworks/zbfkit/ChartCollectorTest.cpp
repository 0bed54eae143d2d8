#include "frameworks/zbfkit/ChartCollector.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>

#include "frameworks/zbfkit/WindowsRuntimeInfo.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct TwoProcessors : zbf::WindowsRuntimeInfo {
    int cpuCount() const override { return 2; }
    double currentFrequencyMHz(int cpu) const override { return 1000 + cpu; }
    double gpuFrequencyMHz() const override { return 500; }
    double batteryLevel() const override {
        if (++batteryReadings == 2) throw std::runtime_error("the second reading fails");
        return 87;
    }
    double temperature() const override {
        ++samples;
        return 40;
    }

    void waitFor(size_t count) const {
        while (samples < count) std::this_thread::yield();
    }

    mutable std::atomic<size_t> samples = 0;
    mutable int batteryReadings = 0;
};

}  // namespace

TEST(ChartCollector, SamplesEverySeriesInStep) {
    TwoProcessors info;
    zbf::ChartCollector collector;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    collector.start(&info, 1);
    info.waitFor(2);
    collector.start(nullptr, 0);
    info.waitFor(4);
    const zbf::ResultGroup group = collector.stop();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

    std::vector<std::string> headings;
    for (const zbf::Chart& chart : group.charts()) {
        EXPECT_EQ(chart.domainAxis(), "Time (ms)");
        EXPECT_EQ(chart.domain().name(), "Time (ms)");
        EXPECT_THAT(chart.domain().values(), SizeIs(info.samples.load()));
        EXPECT_TRUE(std::is_sorted(chart.domain().values().begin(), chart.domain().values().end()));
        EXPECT_THAT(chart.domain().values().back(), testing::AllOf(testing::Gt(0), testing::Le(taken.count() + 20)));
        for (const zbf::Samples& series : chart.values()) {
            ASSERT_THAT(series.values(), SizeIs(info.samples.load()));
            headings.push_back(chart.chartId() + ", " + chart.sampleAxis() + ", " + series.name() + ": " +
                               std::to_string(static_cast<int>(series.values().back())));
        }
    }
    EXPECT_THAT(headings,
                ElementsAre("frequency, Freq. (MHz), CPU0: 1000", "frequency, Freq. (MHz), CPU1: 1001",
                            "frequency, Freq. (MHz), GPU: 500", "temperature, Temp. (\302\260C), Temperature: 40",
                            "level, Level (%), Level: 87"));
    EXPECT_EQ(collector.stop().toJsonString(false), group.toJsonString(false));
}

TEST(ChartCollector, StartsAfreshWithOneSampleAtOnce) {
    zbf::ChartCollector collector;
    EXPECT_THAT(collector.stop().charts(), SizeIs(3));
    for (int round = 0; round < 50; ++round) {
        TwoProcessors info;
        collector.start(&info, round % 2 == 0 ? 0 : INT_MAX);
        info.waitFor(1);
        ASSERT_THAT(collector.stop().charts()[0].domain().values(), SizeIs(1));
    }
}

TEST(ChartCollector, CanBeDestroyedWhileSampling) {
    TwoProcessors info;
    {
        zbf::ChartCollector collector;
        collector.start(&info, 1);
        info.waitFor(1);
    }
    const size_t atTheEnd = info.samples;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(info.samples, atTheEnd);
}

TEST(WindowsRuntimeInfo, ReadsThisMachine) {
    const zbf::WindowsRuntimeInfo info;
    ASSERT_GE(info.cpuCount(), 1);
    EXPECT_GT(info.currentFrequencyMHz(info.cpuCount() - 1), 100);
    EXPECT_GT(info.maxFrequencyMHz(0), 100);
    EXPECT_GE(info.batteryLevel(), 0);
    EXPECT_THROW(info.currentFrequencyMHz(info.cpuCount()), std::out_of_range);
    EXPECT_THROW(info.maxFrequencyMHz(-1), std::out_of_range);
}
