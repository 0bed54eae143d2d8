#include "unittests/softcuda/Samples.h"

// Passed by value, it is a parameter of several fields.
struct Operands {
    const uint32_t* a;
    const uint32_t* b;
    uint32_t count;
};

#define SAMPLE_KERNEL(name)                                                               \
    KERNEL name(Operands operands, uint64_t* results) {                                   \
        const unsigned i = globalX();                                                     \
        if (i < operands.count) results[i] = samples::name(operands.a[i], operands.b[i]); \
    }
SAMPLES(SAMPLE_KERNEL)

// The sum of each block's values, with as much shared memory as the launch gives.
KERNEL __attribute__((launch_bounds(128))) sumBlocks(const uint32_t* __restrict__ values, uint32_t* __restrict__ sums) {
    extern __shared__ uint32_t partial[];
    __shared__ volatile uint8_t firstHalf;  // so that the launch's part has something to lie behind
    if (threadIdx.x == 0) firstHalf = blockDim.x / 2;
    partial[threadIdx.x] = values[globalX()];
    __syncthreads();
    for (unsigned half = firstHalf; half > 0; half /= 2) {
        if (threadIdx.x < half) partial[threadIdx.x] += partial[threadIdx.x + half];
        __syncthreads();
    }
    if (threadIdx.x == 0) sums[blockIdx.x] = partial[0];
}
