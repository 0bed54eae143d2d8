#include "vx/cu/MemoryRegistry.h"

#include <algorithm>

#include "vx/base/Log.h"

namespace vx::cu {

MemoryRegistry::~MemoryRegistry() noexcept(false) {
    Teardown teardown;
    teardown.destroy(objects);
    teardown.finish();
}

template <class T, class... Args>
T* MemoryRegistry::create(Args... args) {
    return static_cast<T*>(objects.emplace_back(std::make_unique<T>(args...)).get());
}

Buffer* MemoryRegistry::createBuffer(size_t size, unsigned glObject, Stream* stream, bool interop, unsigned flags) {
    return createBuffer(size, glObject, nullptr, stream, interop, flags);
}

Buffer* MemoryRegistry::createBuffer(size_t size, unsigned glObject, void* host, Stream* stream, bool interop,
                                     unsigned flags) {
    return create<Buffer>(flags, size, host, glObject, stream, interop, /*deviceOnly=*/false);
}

Buffer* MemoryRegistry::createBuffer(size_t size, void* host, Stream* stream) {
    return createBuffer(size, 0, host, stream, false, 0);
}

Buffer* MemoryRegistry::createDeviceBuffer(size_t size) {
    return create<Buffer>(0u, size, nullptr, 0u, nullptr, false, /*deviceOnly=*/true);
}

Image2D* MemoryRegistry::createImage2D(ImageFormat format, size_t width, size_t height, unsigned glObject,
                                       Stream* stream, bool interop, unsigned flags) {
    return createImage2D(format, width, height, glObject, nullptr, stream, interop, flags);
}

Image2D* MemoryRegistry::createImage2D(ImageFormat format, size_t width, size_t height, unsigned glObject, void* host,
                                       Stream* stream, bool interop, unsigned flags) {
    try {
        return create<Image2D>(flags, format, width, height, host, glObject, stream, interop, /*deviceOnly=*/false);
    } catch (const CUException&) {
        // Drivers refuse with many codes, none of which tells this. seaswell-host looks for the line.
        if (interop && glObject != 0) logError("Cannot share a texture with OpenGL");
        throw;
    }
}

Image2D* MemoryRegistry::createImage2D(ImageFormat format, size_t width, size_t height, void* host, Stream* stream) {
    return createImage2D(format, width, height, 0, host, stream, false, 0);
}

Image2D* MemoryRegistry::createImage2D(BaseTexture2D* texture, Stream* stream, bool interop, unsigned flags) {
    return createImage2D(texture, nullptr, stream, interop, flags);
}

Image2D* MemoryRegistry::createImage2D(BaseTexture2D* texture, void* host, Stream* stream, bool interop,
                                       unsigned flags) {
    const auto format = static_cast<ImageFormat>(texture->format);
    return createImage2D(format, texture->width, texture->height, texture->name, host, stream, interop, flags);
}

Image2D* MemoryRegistry::createDeviceImage2D(ImageFormat format, size_t width, size_t height) {
    return create<Image2D>(0u, format, width, height, nullptr, 0u, nullptr, false, /*deviceOnly=*/true);
}

void MemoryRegistry::releaseMemory(Memory* object) {
    const auto entry =
        std::find_if(objects.begin(), objects.end(), [&](const auto& held) { return held.get() == object; });
    if (entry == objects.end()) return;
    Teardown teardown;
    teardown.destroy(*entry);
    objects.erase(entry);
    teardown.finish();
}

}  // namespace vx::cu
