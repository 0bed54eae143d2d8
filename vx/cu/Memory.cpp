#include "vx/cu/Memory.h"

#include <new>

#include "vx/cu/RegisteredResources.h"
#include "vx/cu/Stream.h"

namespace vx::cu {
namespace {

template <class Unmap>
void runThenUnmap(const std::function<void()>& steps, Unmap unmap) {
    try {
        steps();
    } catch (...) {
        unmap();  // whatever it says, the failure in hand is the one to report
        throw;
    }
    VX_CHECK_CU(unmap());
}

}  // namespace

void Memory::allocateMirror() {
    if (host) return;
    ownMirror.reset(new (std::nothrow) std::byte[size]);
    host = ownMirror.get();
    ownsHost = host != nullptr;
}

void Memory::whileMapped(const Stream* stream, const std::function<void()>& steps) {
    CUstream handle = stream ? stream->stream : nullptr;
    VX_CHECK_CU(cuGraphicsMapResources(1, &resource, handle));
    runThenUnmap(steps, [&] { return cuGraphicsUnmapResources(1, &resource, handle); });
}

void Memory::thenRelease(Stream& stream, const std::function<void()>& steps) {
    runThenUnmap(steps, [&] { return stream.releaseGLObject(this); });
}

void Memory::unregister(Teardown& teardown) {
    if (!resource) return;
    unregisterResource(resource);
    VX_ATTEMPT_CU(teardown, cuGraphicsUnregisterResource(resource));
}

}  // namespace vx::cu
