#pragma once

#include "vx/cu/Memory.h"

namespace vx::cu {

// Linear device memory.
class Buffer : public Memory {
public:
    // Shared when `interop` is set and there is an OpenGL buffer, whose size then replaces `size`.
    // Host data is uploaded when a stream is given.
    Buffer(unsigned flags, size_t size, void* host, unsigned glObject, Stream* stream, bool interop, bool deviceOnly);
    Buffer(size_t size, void* host, unsigned glObject, Stream* stream, unsigned flags, bool interop)
        : Buffer(flags, size, host, glObject, stream, interop, false) {}
    ~Buffer() noexcept(false) override;

    const void* readHandle() const override { return &devicePtr; }
    const void* writeHandle() const override { return &devicePtr; }

    CUdeviceptr devicePtr = 0;  // of a shared buffer: the address of its latest mapping

private:
    // The public constructor delegates to this one, so that the destructor cleans up if it throws part-way.
    Buffer(unsigned flags, size_t size, void* host, unsigned glObject, bool interop)
        : Memory(flags, size, host, glObject, interop) {}

    void share(Stream* stream);
    void allocate(Stream* stream, bool deviceOnly);
};

}  // namespace vx::cu
