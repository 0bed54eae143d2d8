#pragma once

#include "softcuda/memory/Memory.h"

namespace softcuda {

// A registered OpenGL buffer or texture. While it is mapped, kernels work on a copy in the context's memory, which is
// read at map() and written back at unmap(). Every failure is a DriverError.
class GraphicsResource {
public:
    static GraphicsResource ofBuffer(Memory& memory, unsigned buffer, unsigned flags);
    static GraphicsResource ofTexture(Memory& memory, unsigned texture, unsigned flags);

    bool isMapped() const { return mapped; }

    // Each only from the other state.
    void map();
    void unmap();

    // Ends a mapping without writing anything back.
    void discard();

    // Gives the copy's memory back. It makes no OpenGL call, so the object and its context may be gone by then.
    void unregister();

    // A buffer has a new address at each mapping; a texture keeps its array.
    std::pair<CUdeviceptr, size_t> mappedRange() const;
    CUarray mappedArray() const;

private:
    GraphicsResource(Memory& memory, unsigned name, unsigned flags, CUarray array)
        : memory(memory), name(name), flags(flags), array(array) {}

    bool writeBack() const;

    Memory& memory;
    unsigned name;
    unsigned flags;
    CUarray array;  // null for a buffer
    CUdeviceptr address = 0;
    bool mapped = false;
};

}  // namespace softcuda
