// The inverse DFT (positive exponent, not scaled) of rows of 512 points, in three radix-8 passes of the Stockham
// scheme, which leaves the result in natural order. 64 threads share a row, and each holds 8 points.

#include "data/src_cu/common/Complex.cuh"

namespace {

constexpr unsigned kRowLength = 512;
constexpr unsigned kRadix = 8;
constexpr unsigned kRowThreads = kRowLength / kRadix;
constexpr unsigned kBanks = 32;

using Points = Complex[kRadix];

// Where a pass finds and leaves point r of a thread. `span` is the length of the transforms finished so far.
constexpr unsigned sourceIndex(unsigned thread, unsigned r) {
    return thread + r * kRowThreads;
}

constexpr unsigned targetIndex(unsigned thread, unsigned r, unsigned span) {
    return thread / span * span * kRadix + thread % span + r * span;
}

// e^(i angle) for an angle up to pi / 4, from the Taylor series. The hardware's sine would be several times less
// accurate than a float, and the error would go into every point.
INLINE Complex smallRotation(float angle) {
    const float s = angle * angle;
    const float cosine =
        1 + s * (-1.0f / 2 + s * (1.0f / 24 + s * (-1.0f / 720 + s * (1.0f / 40320 - s * (1.0f / 3628800)))));
    const float sineRest = s * (-1.0f / 6 + s * (1.0f / 120 + s * (-1.0f / 5040 + s * (1.0f / 362880))));
    return {cosine, angle + angle * sineRest};
}

INLINE void twiddle(Points& v, unsigned thread, unsigned span) {
    Points power;
    power[1] = smallRotation(thread % span * (kTwoPi / kRadix / span));
#pragma unroll
    for (unsigned r = 2; r < kRadix; ++r) power[r] = power[r / 2] * power[r - r / 2];
#pragma unroll
    for (unsigned r = 1; r < kRadix; ++r) v[r] = v[r] * power[r];
}

INLINE void transform4(Complex& a, Complex& b, Complex& c, Complex& d) {
    const Complex evenSum = a + c, evenDifference = a - c;
    const Complex oddSum = b + d, oddDifference = timesI(b - d);
    a = evenSum + oddSum;
    b = evenDifference + oddDifference;
    c = evenSum - oddSum;
    d = evenDifference - oddDifference;
}

INLINE void transform8(Points& v) {
    constexpr float kHalfSqrt2 = 0.70710678118654752f;
    transform4(v[0], v[2], v[4], v[6]);
    transform4(v[1], v[3], v[5], v[7]);
    const Complex even[] = {v[0], v[2], v[4], v[6]};
    const Complex odd[] = {v[1], (timesI(v[3]) + v[3]) * kHalfSqrt2, timesI(v[5]), (timesI(v[7]) - v[7]) * kHalfSqrt2};
#pragma unroll
    for (unsigned r = 0; r < kRadix / 2; ++r) {
        v[r] = even[r] + odd[r];
        v[r + kRadix / 2] = even[r] - odd[r];
    }
}

// Neighbouring threads take neighbouring points, so a warp uses all of every sector that it touches.
INLINE void load(Points& v, const Complex* row, unsigned thread) {
#pragma unroll
    for (unsigned r = 0; r < kRadix; ++r) v[r] = (row + thread)[sourceIndex(0, r)];
}

INLINE void store(const Points& v, Complex* row, unsigned thread, unsigned span) {
#pragma unroll
    for (unsigned r = 0; r < kRadix; ++r) (row + targetIndex(thread, 0, span))[targetIndex(0, r, span)] = v[r];
}

// A pass scatters its points with a stride that would hit the same few banks. Gaps in the row spread them out.
constexpr unsigned padded(unsigned index, unsigned span) {
    return span == 1 ? index + index / kBanks : index + index / kRowThreads * span;
}

// A thread's points lie at fixed distances from its first, also with the gaps, so one address serves all eight.
constexpr unsigned writeSlot(unsigned thread, unsigned r, unsigned span) {
    return padded(targetIndex(thread, 0, span), span) + targetIndex(0, r, span);
}

constexpr unsigned readSlot(unsigned thread, unsigned r, unsigned span) {
    return padded(thread, span) + padded(sourceIndex(0, r), span);
}

constexpr bool usesEveryBank(unsigned (*slot)(unsigned, unsigned, unsigned), unsigned span) {
    for (unsigned warp = 0; warp < kRowThreads; warp += kBanks) {
        unsigned banks = 0;
        for (unsigned lane = 0; lane < kBanks; ++lane) banks |= 1u << slot(warp + lane, 0, span) % kBanks;
        if (banks != ~0u) return false;
    }
    return true;
}

static_assert(usesEveryBank(writeSlot, 1) && usesEveryBank(readSlot, 1), "bank conflict after the first pass");
static_assert(usesEveryBank(writeSlot, kRadix) && usesEveryBank(readSlot, kRadix), "bank conflict after the second");

struct SharedRow {
    float re[padded(kRowLength, kRadix)];
    float im[padded(kRowLength, kRadix)];
};

// Hands the results of one pass to the threads that need them in the next.
INLINE void exchange(Points& v, SharedRow& row, unsigned thread, unsigned span) {
    const unsigned target = writeSlot(thread, 0, span);
    const unsigned source = readSlot(thread, 0, span);
#pragma unroll
    for (unsigned r = 0; r < kRadix; ++r) {
        (row.re + target)[writeSlot(0, r, span)] = v[r].re;
        (row.im + target)[writeSlot(0, r, span)] = v[r].im;
    }
    __syncthreads();
#pragma unroll
    for (unsigned r = 0; r < kRadix; ++r) {
        v[r] = {(row.re + source)[readSlot(0, r, span)], (row.im + source)[readSlot(0, r, span)]};
    }
}

}  // namespace

// All three passes, with the row in shared memory between them. One block of 64 threads for each row.
KERNEL fftRadix8LDS512(const Complex* input, Complex* output) {
    __shared__ SharedRow row;
    const unsigned thread = threadIdx.x % kRowThreads;
    const unsigned rowStart = blockIdx.x * kRowLength;

    Points v;
    load(v, input + rowStart, thread);
    transform8(v);
    exchange(v, row, thread, 1);

    twiddle(v, thread, kRadix);
    transform8(v);
    __syncthreads();  // the other warp may still be reading the first exchange
    exchange(v, row, thread, kRadix);

    twiddle(v, thread, kRadix * kRadix);
    transform8(v);
    store(v, output + rowStart, thread, kRadix * kRadix);
}

// One pass through global memory, with one thread for 8 points in blocks of any size. Three launches, with the
// spans 1, 8 and 64, make the transform.
KERNEL fftRadix8(const Complex* input, Complex* output, int span) {
    const unsigned thread = globalX() % kRowThreads;
    const unsigned rowStart = globalX() / kRowThreads * kRowLength;

    Points v;
    load(v, input + rowStart, thread);
    twiddle(v, thread, span);
    transform8(v);
    store(v, output + rowStart, thread, span);
}

// In place, one thread for each point.
KERNEL fftScale(Complex* data, float factor) {
    data[globalX()] = data[globalX()] * factor;
}

// In place, one thread for each point. Before and after the inverse transform, it makes that the forward one.
KERNEL fftSwapReIm(Complex* data) {
    const Complex value = data[globalX()];
    data[globalX()] = {value.im, value.re};
}
