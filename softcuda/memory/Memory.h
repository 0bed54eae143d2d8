#pragma once

#include <map>

#include "softcuda/memory/HandleTable.h"
#include "softcuda/memory/Texture.h"

namespace softcuda {

// All that a context's kernels and copies can reach. Every failure is a DriverError.
class Memory {
public:
    // An address that no context has had before, so that a stale one is never valid again.
    static CUdeviceptr newAddress();

    CUdeviceptr allocate(size_t size);
    void free(CUdeviceptr address);

    // Storage that belongs to a module or a mapping, and that free() therefore refuses.
    void attach(CUdeviceptr address, Bytes bytes);
    void detach(CUdeviceptr address);

    // Null when there is no such allocation.
    Bytes* findSegment(uint32_t segment);

    // The host's view of `size` bytes, which must lie in one allocation.
    std::byte* range(CUdeviceptr address, size_t size);

    // The view of an OpenGL texture is refused while that is not mapped.
    Array& usableArray(CUarray handle);

    void copy(const CUDA_MEMCPY2D& copy);

    HandleTable<CUarray, Array> arrays;
    HandleTable<CUtexObject, Texture, CUDA_ERROR_INVALID_VALUE> textures;
    HandleTable<CUsurfObject, CUarray, CUDA_ERROR_INVALID_VALUE> surfaces;

private:
    struct Allocation {
        Bytes bytes;
        bool isCallers;
    };

    std::map<uint32_t, Allocation> segments;
};

}  // namespace softcuda
