#include "vx/base/Stopwatch.h"

#include "platform/win32/Win32.h"

namespace vx {
namespace {

unsigned long long counterNow() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

unsigned convert(unsigned long long ticks, double unitsPerSecond) {
    const double seconds = static_cast<double>(ticks) / static_cast<double>(Stopwatch::frequency);
    return static_cast<unsigned>(static_cast<long long>(seconds * unitsPerSecond));
}

}  // namespace

long long Stopwatch::frequency = 0;

Stopwatch::Stopwatch() {
    LARGE_INTEGER ticksPerSecond;
    QueryPerformanceFrequency(&ticksPerSecond);
    frequency = ticksPerSecond.QuadPart;
}

void Stopwatch::start() {
    startTicks = counterNow();
}

void Stopwatch::stop() {
    accumulatedTicks += counterNow() - startTicks;
}

unsigned Stopwatch::elapsedMs() const {
    return convert(accumulatedTicks, 1e3);
}

unsigned Stopwatch::elapsedUs() const {
    return convert(accumulatedTicks, 1e6);
}

}  // namespace vx
