#pragma once

#include "softcuda/executor/Launch.h"
#include "softcuda/executor/Warp.h"

namespace softcuda {

// The memory behind one segment of the generic address space. It is empty where there is none.
struct Region {
    std::byte* at(unsigned lane, uint32_t offset) const { return bytes + lane * laneStride + offset; }

    Space space = Space::Global;
    std::byte* bytes = nullptr;
    size_t size = 0;
    size_t laneStride = 0;  // for local memory, of which each thread has its own
};

// The registers, shared memory and local memory on which one worker runs a launch's blocks, one after the other.
class Block {
public:
    explicit Block(Launch& launch);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // `index` counts the grid's blocks, x fastest. A thread's fault is a DriverError.
    void run(uint64_t index);

    Region region(uint32_t segment, const Warp& warp);
    Memory& memory() const { return launch.memory; }

private:
    void fillLaunchRows(const Warp& warp, unsigned firstThread) const;

    Launch& launch;
    std::vector<Row> registers;
    Bytes shared;
    Bytes local;
    std::vector<Warp> warps;
};

}  // namespace softcuda
