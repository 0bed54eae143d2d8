#pragma once

#include <memory>
#include <vector>

#include "vx/base/BaseObject.h"
#include "vx/cu/Buffer.h"
#include "vx/cu/Image2D.h"

namespace vx::cu {

// Makes and owns all buffers and images, so that they are given back while their context still exists.
// An object made without host data gets a mirror of its own, unless it is shared or a "Device" form made it.
class MemoryRegistry {
public:
    ~MemoryRegistry() noexcept(false);

    Buffer* createBuffer(size_t size, unsigned glObject, Stream* stream, bool interop, unsigned flags);
    Buffer* createBuffer(size_t size, unsigned glObject, void* host, Stream* stream, bool interop, unsigned flags);
    Buffer* createBuffer(size_t size, void* host = nullptr, Stream* stream = nullptr);
    Buffer* createDeviceBuffer(size_t size);

    Image2D* createImage2D(ImageFormat format, size_t width, size_t height, unsigned glObject, Stream* stream,
                           bool interop, unsigned flags);
    Image2D* createImage2D(ImageFormat format, size_t width, size_t height, unsigned glObject, void* host,
                           Stream* stream, bool interop, unsigned flags);
    Image2D* createImage2D(ImageFormat format, size_t width, size_t height, void* host = nullptr,
                           Stream* stream = nullptr);
    Image2D* createImage2D(BaseTexture2D* texture, Stream* stream, bool interop, unsigned flags);
    Image2D* createImage2D(BaseTexture2D* texture, void* host, Stream* stream, bool interop, unsigned flags);
    Image2D* createDeviceImage2D(ImageFormat format, size_t width, size_t height);

    // Does nothing for an object that it does not hold.
    void releaseMemory(Memory* object);

private:
    template <class T, class... Args>
    T* create(Args... args);

    std::vector<std::unique_ptr<Memory>> objects;
};

}  // namespace vx::cu
