#include "softcuda/memory/Memory.h"

#include <cstring>
#include <limits>

#include "softcuda/Device.h"

namespace softcuda {
namespace {

// The gap is wider than any 32-bit index of 16-byte elements reaches, so an overrun never lands in a neighbour.
constexpr uint32_t kSegmentStride = 64;

uint32_t lastSegment = 0;

// One side of a two-dimensional copy, as the caller describes it.
struct Side {
    CUmemorytype type;
    const void* host;
    CUdeviceptr device;
    CUarray array;
    size_t pitch;
    size_t x;
    size_t y;
};

struct Rows {
    std::byte* first;
    size_t pitch;
};

Rows locate(Memory& memory, const Side& side, size_t width, size_t height) {
    if (side.type == CU_MEMORYTYPE_ARRAY) {
        Array& array = memory.usableArray(side.array);
        require(fits(side.x, width, array.rowBytes()) && fits(side.y, height, array.height));
        return {array.bytes.data() + side.y * array.rowBytes() + side.x, array.rowBytes()};
    }

    require(side.pitch <= kMaxAllocationBytes && fits(side.y, height, kMaxAllocationBytes));
    require(fits(side.x, width, side.pitch));
    const size_t start = side.y * side.pitch + side.x;
    if (side.type == CU_MEMORYTYPE_DEVICE) {
        return {memory.range(side.device, start + (height - 1) * side.pitch + width) + start, side.pitch};
    }
    require(side.type == CU_MEMORYTYPE_HOST && side.host);
    return {static_cast<std::byte*>(const_cast<void*>(side.host)) + start, side.pitch};
}

}  // namespace

CUdeviceptr Memory::newAddress() {
    require(fits(lastSegment, kSegmentStride, std::numeric_limits<uint32_t>::max()), CUDA_ERROR_OUT_OF_MEMORY);
    return startOf(lastSegment += kSegmentStride);
}

CUdeviceptr Memory::allocate(size_t size) {
    require(size > 0);
    require(size <= kMaxAllocationBytes, CUDA_ERROR_OUT_OF_MEMORY);
    const CUdeviceptr address = newAddress();
    segments.emplace(segmentOf(address), Allocation{Bytes(size, kUnwritten), true});
    return address;
}

void Memory::free(CUdeviceptr address) {
    const auto found = segments.find(segmentOf(address));
    require(found != segments.end() && found->second.isCallers && offsetOf(address) == 0);
    segments.erase(found);
}

void Memory::attach(CUdeviceptr address, Bytes bytes) {
    segments.emplace(segmentOf(address), Allocation{std::move(bytes), false});
}

void Memory::detach(CUdeviceptr address) {
    segments.erase(segmentOf(address));
}

Bytes* Memory::findSegment(uint32_t segment) {
    const auto found = segments.find(segment);
    return found == segments.end() ? nullptr : &found->second.bytes;
}

std::byte* Memory::range(CUdeviceptr address, size_t size) {
    Bytes& bytes = deref(findSegment(segmentOf(address)));
    require(fits(offsetOf(address), size, bytes.size()));
    return bytes.data() + offsetOf(address);
}

Array& Memory::usableArray(CUarray handle) {
    Array& array = arrays.at(handle);
    require(array.state != Array::State::Unmapped, CUDA_ERROR_NOT_MAPPED);
    return array;
}

void Memory::copy(const CUDA_MEMCPY2D& copy) {
    if (copy.WidthInBytes == 0 || copy.Height == 0) return;
    const Side source = {copy.srcMemoryType, copy.srcHost,     copy.srcDevice, copy.srcArray,
                         copy.srcPitch,      copy.srcXInBytes, copy.srcY};
    const Side target = {copy.dstMemoryType, copy.dstHost,     copy.dstDevice, copy.dstArray,
                         copy.dstPitch,      copy.dstXInBytes, copy.dstY};
    const Rows from = locate(*this, source, copy.WidthInBytes, copy.Height);
    const Rows to = locate(*this, target, copy.WidthInBytes, copy.Height);
    for (size_t y = 0; y < copy.Height; ++y) {
        std::memmove(to.first + y * to.pitch, from.first + y * from.pitch, copy.WidthInBytes);
    }
}

}  // namespace softcuda
