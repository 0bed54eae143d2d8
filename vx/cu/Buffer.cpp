#include "vx/cu/Buffer.h"

#include "vx/cu/RegisteredResources.h"
#include "vx/cu/Stream.h"

namespace vx::cu {

Buffer::Buffer(unsigned flags, size_t size, void* host, unsigned glObject, Stream* stream, bool interop,
               bool deviceOnly)
    : Buffer(flags, size, host, glObject, interop) {
    if (glShared) {
        share(stream);
    } else {
        allocate(stream, deviceOnly);
    }
}

Buffer::~Buffer() noexcept(false) {
    Teardown teardown;
    unregister(teardown);
    if (!glShared && devicePtr) VX_ATTEMPT_CU(teardown, cuMemFree(devicePtr));
    teardown.finish();
}

void Buffer::share(Stream* stream) {
    VX_CHECK_CU(cuGraphicsGLRegisterBuffer(&resource, glObject, flags));
    const size_t hostSize = size;
    whileMapped(stream, [&] { VX_CHECK_CU(cuGraphicsResourceGetMappedPointer(&devicePtr, &size, resource)); });
    // Every copy moves the whole buffer, and would run past the end of a smaller mirror. A size of 0 tells nothing.
    if (host && hostSize != 0 && hostSize < size)
        VX_THROW("[Buffer] Error: The host data is smaller than the OpenGL buffer.");
    if (stream && host) {
        thenRelease(*stream, [&] {
            VX_CHECK_CU(stream->acquireGLObject(this));
            VX_CHECK_CU(stream->write(this));
        });
    }
    registerResource(resource);
}

void Buffer::allocate(Stream* stream, bool deviceOnly) {
    VX_CHECK_CU(cuMemAlloc(&devicePtr, size));
    if (stream && host) VX_CHECK_CU(stream->write(this));
    if (!deviceOnly) allocateMirror();
}

}  // namespace vx::cu
