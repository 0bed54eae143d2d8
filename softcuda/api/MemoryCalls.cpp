// The entry points for linear memory, arrays, and texture and surface objects.

#include <cstring>

#include "softcuda/api/Driver.h"

using namespace softcuda;

namespace {

CUresult upload(CUdeviceptr target, const void* source, size_t size, CUstream stream) {
    return inStream(stream, [&](Context& context) {
        if (size == 0) return;
        require(source != nullptr);
        std::memcpy(context.memory.range(target, size), source, size);
    });
}

CUresult download(void* target, CUdeviceptr source, size_t size, CUstream stream) {
    return inStream(stream, [&](Context& context) {
        if (size == 0) return;
        require(target != nullptr);
        std::memcpy(target, context.memory.range(source, size), size);
    });
}

CUresult copyRows(const CUDA_MEMCPY2D* copy, CUstream stream) {
    return inStream(stream, [&](Context& context) { context.memory.copy(deref(copy)); });
}

CUresult fillWords(CUdeviceptr target, unsigned word, size_t count, CUstream stream) {
    return inStream(stream, [&](Context& context) {
        if (count == 0) return;
        require(target % sizeof(word) == 0 && count <= kMaxAllocationBytes / sizeof(word));
        std::byte* bytes = context.memory.range(target, count * sizeof(word));
        for (size_t i = 0; i < count; ++i) std::memcpy(bytes + i * sizeof(word), &word, sizeof(word));
    });
}

CUarray arrayOf(const CUDA_RESOURCE_DESC& resource) {
    require(resource.resType == CU_RESOURCE_TYPE_ARRAY, CUDA_ERROR_NOT_SUPPORTED);
    require(resource.flags == 0);
    return resource.res.array.hArray;
}

}  // namespace

CUresult cuMemAlloc_v2(CUdeviceptr* address, size_t size) {
    return produce(address, [&](Context& context) { return context.memory.allocate(size); });
}

CUresult cuMemFree_v2(CUdeviceptr address) {
    return inContext([&](Context& context) {
        if (address != 0) context.memory.free(address);
    });
}

CUresult cuMemcpyHtoD_v2(CUdeviceptr target, const void* source, size_t size) {
    return upload(target, source, size, nullptr);
}

CUresult cuMemcpyHtoDAsync_v2(CUdeviceptr target, const void* source, size_t size, CUstream stream) {
    return upload(target, source, size, stream);
}

CUresult cuMemcpyDtoH_v2(void* target, CUdeviceptr source, size_t size) {
    return download(target, source, size, nullptr);
}

CUresult cuMemcpyDtoHAsync_v2(void* target, CUdeviceptr source, size_t size, CUstream stream) {
    return download(target, source, size, stream);
}

CUresult cuMemcpy2D_v2(const CUDA_MEMCPY2D* copy) {
    return copyRows(copy, nullptr);
}

CUresult cuMemcpy2DAsync_v2(const CUDA_MEMCPY2D* copy, CUstream stream) {
    return copyRows(copy, stream);
}

CUresult cuMemsetD32_v2(CUdeviceptr target, unsigned word, size_t count) {
    return fillWords(target, word, count, nullptr);
}

CUresult cuMemsetD32Async(CUdeviceptr target, unsigned word, size_t count, CUstream stream) {
    return fillWords(target, word, count, stream);
}

CUresult cuArrayCreate_v2(CUarray* array, const CUDA_ARRAY_DESCRIPTOR* descriptor) {
    return produce(array, [&](Context& context) { return context.memory.arrays.add(Array(deref(descriptor))); });
}

CUresult cuArrayDestroy(CUarray array) {
    return inContext([&](Context& context) {
        require(context.memory.arrays.at(array).state == Array::State::Own, CUDA_ERROR_ARRAY_IS_MAPPED);
        context.memory.arrays.remove(array);
    });
}

CUresult cuTexObjectCreate(CUtexObject* texture, const CUDA_RESOURCE_DESC* resource,
                           const CUDA_TEXTURE_DESC* description, const CUDA_RESOURCE_VIEW_DESC* view) {
    return produce(texture, [&](Context& context) {
        require(view == nullptr, CUDA_ERROR_NOT_SUPPORTED);
        CUarray array = arrayOf(deref(resource));
        return context.memory.textures.add(Texture(array, context.memory.usableArray(array), deref(description)));
    });
}

CUresult cuTexObjectDestroy(CUtexObject texture) {
    return inContext([&](Context& context) { context.memory.textures.remove(texture); });
}

CUresult cuSurfObjectCreate(CUsurfObject* surface, const CUDA_RESOURCE_DESC* resource) {
    return produce(surface, [&](Context& context) {
        CUarray array = arrayOf(deref(resource));
        context.memory.usableArray(array);
        return context.memory.surfaces.add(array);
    });
}

CUresult cuSurfObjectDestroy(CUsurfObject surface) {
    return inContext([&](Context& context) { context.memory.surfaces.remove(surface); });
}
