#pragma once

#include "softcuda/executor/Program.h"
#include "softcuda/executor/WorkerPool.h"
#include "softcuda/memory/Memory.h"

namespace softcuda {

// One run of a kernel over a grid.
struct Launch {
    // Throws DriverError for sizes that the device or the kernel does not allow.
    void checkSizes() const;

    // Copies the values, so that the caller's may change afterwards.
    void takeArguments(void** arguments);

    // Returns the fault of a thread, if there was one. Blocks that have not begun by then are left out.
    CUresult run(WorkerPool& workers);

    unsigned blockThreads() const { return block[0] * block[1] * block[2]; }

    const Kernel& kernel;
    Bytes& constants;
    Memory& memory;
    Dim3 grid;
    Dim3 block;
    size_t dynamicSharedBytes;
    Bytes parameters{};
};

}  // namespace softcuda
