#include "frameworks/zbfkit/ChartCollector.h"

#include <Poco/Clock.h>
#include <Poco/ThreadPool.h>
#include <Poco/Timer.h>

#include <stdexcept>

namespace zbf {
namespace {

constexpr char kTimeAxis[] = "Time (ms)";

void append(Chart& chart, double time, const std::vector<double>& readings) {
    chart.domain().values().push_back(time);
    for (size_t i = 0; i < readings.size(); ++i) chart.values()[i].values().push_back(readings[i]);
}

}  // namespace

struct ChartCollector::Private {
    void setupFrequencyChart() {
        cpuCount = runtimeInfo->cpuCount();
        std::vector<std::string> names;
        for (int cpu = 0; cpu < cpuCount; ++cpu) names.push_back("CPU" + std::to_string(cpu));
        names.emplace_back("GPU");
        frequency = Chart("frequency", "Freq. (MHz)", kTimeAxis, names);
    }

    void setupLevelChart() { level = Chart("level", "Level (%)", kTimeAxis, {"Level"}); }

    void setupTemperatureChart() { temperature = Chart("temperature", "Temp. (°C)", kTimeAxis, {"Temperature"}); }

    // POCO goes on after a reading that throws, so nothing is appended before all are in hand.
    void tick(Poco::Timer&) {
        const double milliseconds = static_cast<double>(creationClock.elapsed() - startOffset) / 1000;
        std::vector<double> megahertz;
        for (int cpu = 0; cpu < cpuCount; ++cpu) megahertz.push_back(runtimeInfo->currentFrequencyMHz(cpu));
        megahertz.push_back(runtimeInfo->gpuFrequencyMHz());
        const double percent = runtimeInfo->batteryLevel();
        const double degrees = runtimeInfo->temperature();

        append(frequency, milliseconds, megahertz);
        append(level, milliseconds, {percent});
        append(temperature, milliseconds, {degrees});
    }

    void halt() {
        timer.stop();
        pool.joinAll();  // the timer reports its end a moment before the thread is free for another start
        running = false;
    }

    ResultGroup result() const {
        ResultGroup group;
        group.charts() = {frequency, temperature, level};
        return group;
    }

    RuntimeInfo* runtimeInfo = nullptr;
    int cpuCount = 0;
    Poco::Clock creationClock;
    Poco::Clock::ClockDiff startOffset = 0;
    // POCO's default pool lives until the library is unloaded, where Windows lets no thread end and so stalls.
    Poco::ThreadPool pool{1, 1};
    Poco::Timer timer{0, 0};
    Poco::TimerCallback<Private> callback{*this, &Private::tick};
    bool running = false;
    Chart frequency;
    Chart temperature;
    Chart level;
};

ChartCollector::ChartCollector() : state(std::make_unique<Private>()) {}

ChartCollector::~ChartCollector() {
    state->halt();
}

void ChartCollector::start(RuntimeInfo* info, int periodMs) {
    if (state->running) return;
    if (!info) throw std::invalid_argument("[ChartCollector] Error: No runtime information.");
    state->runtimeInfo = info;
    state->setupFrequencyChart();
    state->setupLevelChart();
    state->setupTemperatureChart();
    state->startOffset = state->creationClock.elapsed();
    state->timer.setPeriodicInterval(periodMs);
    state->timer.start(state->callback, state->pool);
    state->running = true;
}

ResultGroup ChartCollector::stop() {
    state->halt();
    return state->result();
}

}  // namespace zbf
