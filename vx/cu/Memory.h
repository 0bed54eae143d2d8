#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "vx/cu/Teardown.h"

namespace vx::cu {

class Stream;

// What buffers and images have in common. The MemoryRegistry makes and owns them. An object is either
//  - shared: an OpenGL object's own storage, which CUDA may use only while a stream has it mapped, or
//  - plain: a CUDA allocation, which a stream can keep in step with an OpenGL object through the host mirror.
// Host data given to a constructor is not copied: it becomes the mirror, and must outlive the object.
class Memory {
public:
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;
    virtual ~Memory() noexcept(false) {}

    // Where the values lie through which a kernel reads and writes the object; for Kernel::setArg.
    virtual const void* readHandle() const = 0;
    virtual const void* writeHandle() const = 0;

    bool hasGLObject() const { return glObject != 0; }
    bool isDeviceOnly() const { return host == nullptr; }
    bool isGLShared() const { return glShared; }

    void* host;
    unsigned glObject;
    size_t size;
    CUgraphicsResource resource = nullptr;
    unsigned flags;  // of the registration
    CUarray array = nullptr;
    bool glShared;
    bool ownsHost = false;
    bool mapped = false;

protected:
    Memory(unsigned flags, size_t size, void* host, unsigned glObject, bool interop)
        : host(host), glObject(glObject), size(size), flags(flags), glShared(interop && hasGLObject()) {}

    // Gives an object that has none a mirror of its own. If there is no room for one, it stays device only.
    void allocateMirror();

    // Both leave a shared object unmapped, also when they throw. Without a stream the default stream maps it.
    void whileMapped(const Stream* stream, const std::function<void()>& steps);
    void thenRelease(Stream& stream, const std::function<void()>& steps);

    void unregister(Teardown& teardown);

private:
    std::unique_ptr<std::byte[]> ownMirror;
};

}  // namespace vx::cu
