#pragma once

#include "vx/base/ImageFormat.h"
#include "vx/cu/Memory.h"

namespace vx::cu {

// A two-dimensional CUDA array, which kernels read through a texture object (point filtering, clamped, in texels)
// and write through a surface object. A shared image keeps the handles of its first mapping.
class Image2D : public Memory {
public:
    // Shared when `interop` is set and there is an OpenGL texture. Host data is uploaded when a stream is given.
    Image2D(unsigned flags, ImageFormat format, size_t width, size_t height, void* host, unsigned glObject,
            Stream* stream, bool interop, bool deviceOnly);
    // In this form an unsigned integer format does not read as integers.
    Image2D(ImageFormat format, size_t width, size_t height, void* host, unsigned glObject, Stream* stream,
            unsigned flags, bool interop);
    ~Image2D() noexcept(false) override;

    const void* readHandle() const override { return &texture; }
    const void* writeHandle() const override { return &surface; }

    ImageFormat format;
    CUsurfObject surface = 0;
    CUtexObject texture = 0;
    size_t width;
    size_t height;

private:
    // The public constructors delegate to this one, so that the destructor cleans up if they throw part-way.
    Image2D(unsigned flags, ImageFormat format, size_t width, size_t height, void* host, unsigned glObject,
            bool interop);

    void create(Stream* stream, bool deviceOnly, unsigned plainTextureFlags);
    void share(Stream* stream);
    void createHandles(unsigned textureFlags);
};

}  // namespace vx::cu
