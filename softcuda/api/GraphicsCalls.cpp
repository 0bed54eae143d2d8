// The entry points for sharing objects with OpenGL.

#include <algorithm>

#include "softcuda/api/Driver.h"
#include "softcuda/memory/GLObjects.h"

using namespace softcuda;

namespace {

// Checks the whole list first, so that a wrong entry leaves the others as they were.
std::vector<GraphicsResource*> listed(Context& context, unsigned count, CUgraphicsResource* handles, bool mapped) {
    require(count > 0 && handles);
    std::vector<GraphicsResource*> resources;
    for (unsigned i = 0; i < count; ++i) {
        GraphicsResource* resource = &context.resources.at(handles[i]);
        require(std::count(resources.begin(), resources.end(), resource) == 0, CUDA_ERROR_INVALID_HANDLE);
        require(resource->isMapped() == mapped, mapped ? CUDA_ERROR_NOT_MAPPED : CUDA_ERROR_ALREADY_MAPPED);
        resources.push_back(resource);
    }
    return resources;
}

}  // namespace

CUresult cuGraphicsGLRegisterBuffer(CUgraphicsResource* resource, unsigned buffer, unsigned flags) {
    return produce(resource, [&](Context& context) {
        return context.resources.add(GraphicsResource::ofBuffer(context.memory, buffer, flags));
    });
}

CUresult cuGraphicsGLRegisterImage(CUgraphicsResource* resource, unsigned texture, unsigned target, unsigned flags) {
    return produce(resource, [&](Context& context) {
        require(target == gl::kTexture2D);
        return context.resources.add(GraphicsResource::ofTexture(context.memory, texture, flags));
    });
}

CUresult cuGraphicsUnregisterResource(CUgraphicsResource resource) {
    return inContext([&](Context& context) {
        context.resources.at(resource).unregister();
        context.resources.remove(resource);
    });
}

CUresult cuGraphicsMapResources(unsigned count, CUgraphicsResource* handles, CUstream stream) {
    return inStream(stream, [&](Context& context) {
        const auto resources = listed(context, count, handles, false);
        try {
            for (GraphicsResource* resource : resources) resource->map();
        } catch (...) {
            for (GraphicsResource* resource : resources) resource->discard();
            throw;
        }
    });
}

CUresult cuGraphicsUnmapResources(unsigned count, CUgraphicsResource* handles, CUstream stream) {
    return inStream(stream, [&](Context& context) {
        for (GraphicsResource* resource : listed(context, count, handles, true)) resource->unmap();
    });
}

CUresult cuGraphicsResourceGetMappedPointer_v2(CUdeviceptr* address, size_t* size, CUgraphicsResource resource) {
    return inContext([&](Context& context) {
        const auto [start, length] = context.resources.at(resource).mappedRange();
        if (address) *address = start;
        if (size) *size = length;
    });
}

CUresult cuGraphicsSubResourceGetMappedArray(CUarray* array, CUgraphicsResource resource, unsigned layer,
                                             unsigned level) {
    return produce(array, [&](Context& context) {
        require(layer == 0 && level == 0);
        return context.resources.at(resource).mappedArray();
    });
}
