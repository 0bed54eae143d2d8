#pragma once

#include "drvbind/DriverApi.h"
#include "softcuda/memory/Address.h"

namespace softcuda {

// A two-dimensional CUDA array, with its rows packed.
struct Array {
    enum class State { Own, Mapped, Unmapped };  // the last two for the view of an OpenGL texture

    // Throws DriverError for a shape that the device does not have.
    explicit Array(const CUDA_ARRAY_DESCRIPTOR& descriptor);

    size_t texelBytes() const { return channels * channelBytes; }
    size_t rowBytes() const { return width * texelBytes(); }

    size_t width;
    size_t height;
    CUarray_format format;
    unsigned channels;
    unsigned channelBytes;
    State state = State::Own;
    Bytes bytes;
};

}  // namespace softcuda
