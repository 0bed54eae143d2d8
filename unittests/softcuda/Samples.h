#pragma once

// Ordinary C++ that clang compiles into kernels, and the host's compiler into the answers that they must give.

#include <cstdint>

#ifdef __CUDA__
#include "data/src_cu/common/Builtins.cuh"
#else
#define INLINE inline
#define __constant__
#define __device__
#endif

#define SAMPLES(X) X(integers) X(narrowIntegers) X(bits) X(floats) X(loops) X(tables)

namespace samples {

INLINE uint64_t mix(uint64_t hash, uint64_t value) {
    return (hash << 7 | hash >> 57) * 31 + value;
}

INLINE uint64_t integers(uint32_t a, uint32_t b) {
    const int32_t x = a;
    const int32_t y = b >> 12 | 1;
    const int64_t wide = int64_t{x} * y - b;
    uint64_t hash = mix(x / y, x % y);
    hash = mix(hash, a / 7 + b % 10 + x / 3);
    hash = mix(hash, wide / y + wide % 1000003);
    hash = mix(hash, hash / (uint64_t{b} + 1) + hash / 10);
    hash = mix(hash, wide < 0 ? -wide : wide >> (a & 63));
    return mix(hash, (x < y ? x : y) ^ (a > b ? a : b));
}

INLINE uint64_t narrowIntegers(uint32_t a, uint32_t b) {
    const int8_t bytes[] = {int8_t(a), int8_t(a >> 8), int8_t(b), int8_t(b >> 8)};
    const uint16_t half = a >> 16;
    const bool both = (a & 1) && bytes[0] < 0;
    uint64_t hash = mix(bytes[b % 4], int16_t(half * 3));
    hash = mix(hash, uint8_t(half / 5) + int16_t(b) / 9 + both);
    return mix(hash, int16_t(half) >> (b & 7));
}

INLINE uint64_t bits(uint32_t a, uint32_t b) {
    const uint64_t both = uint64_t{a} << 32 | b;
    uint64_t hash = mix(__builtin_popcount(a) + __builtin_popcountll(both), __builtin_clz(a | 1));
    hash = mix(hash, __builtin_clzll(both >> (b & 63) | 1) + __builtin_ctz(b | 256));
    hash = mix(hash, a << (b & 31) | a >> (-b & 31));
    hash = mix(hash, (a >> 5 & 0x7ff) + (int32_t(a << 3) >> 20));
    return mix(hash, __builtin_bswap32(a) ^ ~b);
}

INLINE uint64_t floats(uint32_t a, uint32_t b) {
    const float x = int32_t(a) * 1e-6f;
    const double y = b / 3.0 + 1;
    uint64_t hash = mix(int32_t(x * x / 7), uint64_t(y * y));
    hash = mix(hash, int64_t(__builtin_floorf(x) + __builtin_ceil(y) - __builtin_truncf(x / 2)));
    hash = mix(hash, uint32_t(__builtin_sqrtf(__builtin_fabsf(x)) * 1e6f) + uint64_t(__builtin_sqrt(y) * 1e9));
    hash = mix(hash, int32_t(__builtin_copysignf(float(y) / 4096, x) + __builtin_fminf(x, 5) + __builtin_roundf(x)));
    return mix(hash, x > y / 1e6 ? uint64_t(float(hash >> 1)) : uint64_t(double(hash >> 1)));
}

// Neighbouring threads take different paths, and different numbers of turns.
INLINE uint64_t loops(uint32_t a, uint32_t b) {
    uint64_t hash = 0;
    for (uint32_t n = a % 200 + 1; n != 1; n = n % 2 ? 3 * n + 1 : n / 2) {
        if (n % 5 == 0) continue;
        for (uint32_t i = 0; i < (n & 3); ++i) hash = mix(hash, i);
        switch (n % 7) {
            case 0: hash += b; break;
            case 2: hash ^= n; break;
            case 3: hash *= 3; [[fallthrough]];
            case 5: hash -= a; break;
        }
        if (n == b % 64) return ~hash;
    }
    return hash;
}

static __constant__ const int16_t kConstants[] = {-300, 7, 1000, -1, 12};
static __device__ const float kGlobals[] = {0.5f, 2.25f, 1000};

INLINE uint64_t tables(uint32_t a, uint32_t b) {
    uint32_t sorted[12];
    for (uint32_t i = 0; i < 12; ++i) {
        const uint32_t value = a * (i + 1) * (i + 1) ^ b;
        uint32_t place = i;
        for (; place > 0 && sorted[place - 1] > value; --place) sorted[place] = sorted[place - 1];
        sorted[place] = value;
    }
    return mix(sorted[b % 12], int64_t(kConstants[a % 5] * kGlobals[b % 3] * 4));
}

}  // namespace samples
