#pragma once

#include <array>

#include "softcuda/memory/Array.h"

namespace softcuda {

// The bits of four channels, as floats or integers. A channel that the array lacks is 0.
using Texel = std::array<uint32_t, 4>;

// A texture object: how an array is to be sampled. It names the array by handle, since that can go first.
class Texture {
public:
    // Throws DriverError for a description that does not suit the array.
    Texture(CUarray handle, const Array& array, const CUDA_TEXTURE_DESC& description);

    CUarray array() const { return array_; }

    Texel sample(const Array& array, float x, float y) const;
    Texel fetch(const Array& array, int64_t x, int64_t y) const;

private:
    bool readsFloats(const Array& array) const;
    int64_t inside(int64_t index, int64_t size, unsigned axis) const;
    Texel blend(const Array& array, float x, float y) const;

    CUarray array_;
    CUDA_TEXTURE_DESC description;
};

}  // namespace softcuda
