#include "softcuda/memory/GraphicsResource.h"

#include "softcuda/Device.h"
#include "softcuda/memory/GLObjects.h"

namespace softcuda {
namespace {

constexpr unsigned kAccessFlags = CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY | CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD;
constexpr unsigned kImageFlags = CU_GRAPHICS_REGISTER_FLAGS_SURFACE_LDST | CU_GRAPHICS_REGISTER_FLAGS_TEXTURE_GATHER;

void checkFlags(unsigned flags, unsigned known) {
    require((flags & ~known) == 0 && (flags & kAccessFlags) != kAccessFlags);
}

}  // namespace

GraphicsResource GraphicsResource::ofBuffer(Memory& memory, unsigned buffer, unsigned flags) {
    checkFlags(flags, kAccessFlags);
    require(gl::bufferSize(buffer).has_value());
    return {memory, buffer, flags, nullptr};
}

GraphicsResource GraphicsResource::ofTexture(Memory& memory, unsigned texture, unsigned flags) {
    checkFlags(flags, kAccessFlags | kImageFlags);
    const auto shape = gl::textureShape(texture);
    if (!shape) throw DriverError{CUDA_ERROR_INVALID_VALUE};
    Array view(*shape);
    view.state = Array::State::Unmapped;
    return {memory, texture, flags, memory.arrays.add(std::move(view))};
}

void GraphicsResource::map() {
    if (array) {
        Array& view = memory.arrays.at(array);
        require(gl::readTexture(name, view), CUDA_ERROR_MAP_FAILED);
        view.state = Array::State::Mapped;
    } else {
        const size_t size = gl::bufferSize(name).value_or(0);
        require(size <= kMaxAllocationBytes, CUDA_ERROR_OUT_OF_MEMORY);
        Bytes bytes(size);
        require(gl::readBuffer(name, bytes), CUDA_ERROR_MAP_FAILED);
        address = Memory::newAddress();
        memory.attach(address, std::move(bytes));
    }
    mapped = true;
}

void GraphicsResource::unmap() {
    const bool written = (flags & CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY) || writeBack();
    discard();
    require(written, CUDA_ERROR_UNMAP_FAILED);
}

// Nobody can miss the contents of an object that has been deleted in the meantime.
bool GraphicsResource::writeBack() const {
    if (array) return gl::writeTexture(name, memory.arrays.at(array)) || !gl::textureShape(name);
    return gl::writeBuffer(name, *memory.findSegment(segmentOf(address))) || !gl::bufferSize(name);
}

void GraphicsResource::discard() {
    if (!mapped) return;
    mapped = false;
    if (array) {
        memory.arrays.at(array).state = Array::State::Unmapped;
    } else {
        memory.detach(address);
    }
}

void GraphicsResource::unregister() {
    discard();
    if (array) memory.arrays.remove(array);
}

std::pair<CUdeviceptr, size_t> GraphicsResource::mappedRange() const {
    require(mapped, CUDA_ERROR_NOT_MAPPED);
    require(!array, CUDA_ERROR_NOT_MAPPED_AS_POINTER);
    return {address, memory.findSegment(segmentOf(address))->size()};
}

CUarray GraphicsResource::mappedArray() const {
    require(mapped, CUDA_ERROR_NOT_MAPPED);
    require(array != nullptr, CUDA_ERROR_NOT_MAPPED_AS_ARRAY);
    return array;
}

}  // namespace softcuda
