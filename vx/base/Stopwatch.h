#pragma once

namespace vx {

// Adds up the intervals between start() and stop() on the high-resolution counter.
struct Stopwatch {
    Stopwatch();

    void start();
    void stop();
    void reset() { accumulatedTicks = 0; }

    // An open interval does not count. Both readings wrap at 32 bits, so the difference of two is still right.
    unsigned elapsedMs() const;
    unsigned elapsedUs() const;

    unsigned long long startTicks = 0;
    unsigned long long accumulatedTicks = 0;

    static long long frequency;  // ticks per second
};

}  // namespace vx
