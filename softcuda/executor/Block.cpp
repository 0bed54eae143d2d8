#include "softcuda/executor/Block.h"

#include <algorithm>

namespace softcuda {
namespace {

Dim3 positionIn(const Dim3& size, uint64_t index) {
    return {static_cast<unsigned>(index % size[0]), static_cast<unsigned>(index / size[0] % size[1]),
            static_cast<unsigned>(index / size[0] / size[1])};
}

void fillAxes(const Warp& warp, RowIndex firstRow, const Dim3& values) {
    for (size_t axis = 0; axis < values.size(); ++axis) warp.fill(firstRow + axis, values[axis]);
}

Region regionOf(Space space, Bytes& bytes) {
    return {space, bytes.data(), bytes.size()};
}

}  // namespace

Block::Block(Launch& launch) : launch(launch), shared(launch.kernel.sharedBytes + launch.dynamicSharedBytes) {
    const Kernel& kernel = launch.kernel;
    const unsigned threads = launch.blockThreads();
    const unsigned warpCount = (threads + kWarpSize - 1) / kWarpSize;
    registers.resize(warpCount * kernel.rowCount);
    local.resize(threads * kernel.localBytes);

    for (unsigned i = 0; i < warpCount; ++i) {
        const unsigned first = i * kWarpSize;
        const LaneMask lanes = kAllLanes >> (kWarpSize - std::min(kWarpSize, threads - first));
        warps.emplace_back(*this, &registers[i * kernel.rowCount], local.data() + first * kernel.localBytes, lanes);
        fillLaunchRows(warps.back(), first);
    }
}

// No instruction writes these rows, so they serve every block.
void Block::fillLaunchRows(const Warp& warp, unsigned firstThread) const {
    for (const auto& [row, value] : launch.kernel.literals) {
        for (unsigned lane = 0; lane < kWarpSize; ++lane) writeLane(warp.row(row), lane, value);
    }
    fillAxes(warp, kBlockSizeRows, launch.block);
    fillAxes(warp, kGridSizeRows, launch.grid);
    for (unsigned lane = 0; lane < kWarpSize; ++lane) {
        const Dim3 thread = positionIn(launch.block, firstThread + lane);
        for (size_t axis = 0; axis < thread.size(); ++axis)
            writeLane(warp.row(kThreadIdRows + axis), lane, thread[axis]);
        writeLane(warp.row(kLaneIdRow), lane, lane);
    }
}

// Each warp runs all the way to its next barrier before the next one starts. That is the order in which a missing
// barrier does the most harm, so it shows.
void Block::run(uint64_t index) {
    std::fill(shared.begin(), shared.end(), kUnwritten);
    std::fill(local.begin(), local.end(), kUnwritten);
    const Dim3 position = positionIn(launch.grid, index);
    for (Warp& warp : warps) {
        fillAxes(warp, kBlockIdRows, position);
        warp.restart();
    }

    for (bool atBarrier = true; atBarrier;) {
        atBarrier = false;
        for (Warp& warp : warps) atBarrier |= warp.runToBarrier(launch.kernel.code.data());
    }
}

Region Block::region(uint32_t segment, const Warp& warp) {
    const size_t localBytes = launch.kernel.localBytes;
    switch (startOf(segment)) {
        case windowOf(Space::Param): return regionOf(Space::Param, launch.parameters);
        case windowOf(Space::Const): return regionOf(Space::Const, launch.constants);
        case windowOf(Space::Shared): return regionOf(Space::Shared, shared);
        case windowOf(Space::Local): return {Space::Local, warp.local, localBytes, localBytes};
        default: break;
    }
    Bytes* allocation = launch.memory.findSegment(segment);
    return allocation ? regionOf(Space::Global, *allocation) : Region{};
}

}  // namespace softcuda
