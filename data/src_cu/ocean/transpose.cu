// Transposes of an N x N complex field, one thread for each point. The "Scale" forms also multiply by 1 / N^2,
// which completes a two-dimensional inverse transform.

#include "data/src_cu/common/Complex.cuh"

namespace {

enum class Scaling { None, ByPointCount };

template <Scaling kScaling>
INLINE Complex scaled(Complex value, unsigned n) {
    return kScaling == Scaling::None ? value : value * reciprocal(n * n);
}

// For blocks of any shape. Its writes are scattered, which the tiled form avoids.
template <Scaling kScaling>
INLINE void transposeDirect(const Complex* input, Complex* output) {
    const unsigned n = globalWidth();
    output[globalX() * n + globalY()] = scaled<kScaling>(input[globalY() * n + globalX()], n);
}

// For blocks of kTile x kTile threads. The tile turns in shared memory, so both reads and writes run along rows.
template <unsigned kTile, Scaling kScaling>
INLINE void transposeTiled(const Complex* input, Complex* output) {
    // The padding column puts each row of the tile in other banks, so reading a column does not serialise.
    __shared__ Complex tile[kTile][kTile + 1];
    const unsigned n = gridDim.x * kTile;
    const unsigned left = blockIdx.x * kTile;
    const unsigned top = blockIdx.y * kTile;

    tile[threadIdx.y][threadIdx.x] = input[(top + threadIdx.y) * n + left + threadIdx.x];
    __syncthreads();
    output[(left + threadIdx.y) * n + top + threadIdx.x] = scaled<kScaling>(tile[threadIdx.x][threadIdx.y], n);
}

}  // namespace

KERNEL transpose(const Complex* input, Complex* output) {
    transposeDirect<Scaling::None>(input, output);
}

KERNEL transposeScale(const Complex* input, Complex* output) {
    transposeDirect<Scaling::ByPointCount>(input, output);
}

KERNEL transpose16x16Local(const Complex* input, Complex* output) {
    transposeTiled<16, Scaling::None>(input, output);
}

KERNEL transposeScale16x16Local(const Complex* input, Complex* output) {
    transposeTiled<16, Scaling::ByPointCount>(input, output);
}

KERNEL transpose8x8Local(const Complex* input, Complex* output) {
    transposeTiled<8, Scaling::None>(input, output);
}

KERNEL transposeScale8x8Local(const Complex* input, Complex* output) {
    transposeTiled<8, Scaling::ByPointCount>(input, output);
}
