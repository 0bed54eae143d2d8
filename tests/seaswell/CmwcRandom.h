#pragma once

#include <cstdint>

// A complementary-multiply-with-carry generator. It has one state for the process and is never reseeded, so the
// first sea of every process is the same, on every machine. For one thread only.
class CmwcRandom {
public:
    static uint32_t next();
    // Both ends can come up.
    static float uniform(float a, float b);
    static float uniform01() { return uniform(0.0f, 1.0f); }
};
