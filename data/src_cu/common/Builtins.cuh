#pragma once

// What a CUDA toolkit's headers would supply, so that clang alone compiles the kernels.

#include <__clang_cuda_builtin_vars.h>

#define __global__ __attribute__((global))
#define __device__ __attribute__((device))
#define __shared__ __attribute__((shared))
#define __constant__ __attribute__((constant))

// Kernels are looked up by their plain names. Helpers are always inlined, so a module holds no calls.
#define KERNEL extern "C" __global__ void
#define INLINE __device__ __attribute__((always_inline)) inline

using TextureObject = unsigned long long;
using SurfaceObject = unsigned long long;

struct alignas(16) Float4 {
    float x, y, z, w;
};

// The position of this thread in the whole launch, and the launch's size.
INLINE unsigned globalX() {
    return blockIdx.x * blockDim.x + threadIdx.x;
}

INLINE unsigned globalY() {
    return blockIdx.y * blockDim.y + threadIdx.y;
}

INLINE unsigned globalWidth() {
    return gridDim.x * blockDim.x;
}

INLINE unsigned globalHeight() {
    return gridDim.y * blockDim.y;
}

INLINE float fusedMultiplyAdd(float a, float b, float c) {
    return __builtin_fmaf(a, b, c);
}

INLINE float reciprocalSqrt(float value) {
    return __nvvm_rsqrt_approx_f(value);
}

// Exact for a power of two.
INLINE float reciprocal(float value) {
    float result;
    asm("rcp.approx.ftz.f32 %0, %1;" : "=f"(result) : "f"(value));
    return result;
}

// For a texture object with point filtering and coordinates in texels.
INLINE Float4 readTexel(TextureObject texture, unsigned x, unsigned y) {
    Float4 texel;
    asm("tex.2d.v4.f32.f32 {%0, %1, %2, %3}, [%4, {%5, %6}];"
        : "=f"(texel.x), "=f"(texel.y), "=f"(texel.z), "=f"(texel.w)
        : "l"(texture), "f"(x + 0.5f), "f"(y + 0.5f));
    return texel;
}

// A surface counts its x coordinate in bytes.
INLINE void writeTexel(SurfaceObject surface, unsigned x, unsigned y, Float4 texel) {
    const unsigned xInBytes = x * sizeof(Float4);
    asm volatile("sust.b.2d.v4.b32.trap [%0, {%1, %2}], {%3, %4, %5, %6};"
                 :
                 : "l"(surface), "r"(xInBytes), "r"(y), "r"(__builtin_bit_cast(unsigned, texel.x)),
                   "r"(__builtin_bit_cast(unsigned, texel.y)), "r"(__builtin_bit_cast(unsigned, texel.z)),
                   "r"(__builtin_bit_cast(unsigned, texel.w)));
}
