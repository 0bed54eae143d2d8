#include "softcuda/executor/Launch.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "softcuda/executor/Block.h"

namespace softcuda {
namespace {

// Neighbouring blocks share cache lines, so a worker takes a run of them; several runs each even out the load.
constexpr uint64_t kRunsPerWorker = 8;

}  // namespace

void Launch::checkSizes() const {
    for (size_t axis = 0; axis < grid.size(); ++axis) {
        require(grid[axis] > 0 && grid[axis] <= kMaxGrid[axis]);
        require(block[axis] > 0 && block[axis] <= kMaxBlock[axis]);
    }
    require(blockThreads() <= kernel.maxThreads && block == kernel.requiredBlock.value_or(block));
    require(fits(kernel.sharedBytes, dynamicSharedBytes, kMaxSharedBytes));
}

void Launch::takeArguments(void** arguments) {
    parameters.resize(kernel.parameterBytes);
    for (size_t i = 0; i < kernel.parameters.size(); ++i) {
        require(arguments && arguments[i]);
        std::memcpy(parameters.data() + kernel.parameters[i].offset, arguments[i], kernel.parameters[i].size);
    }
}

CUresult Launch::run(WorkerPool& workers) {
    const uint64_t blockCount = uint64_t{grid[0]} * grid[1] * grid[2];
    const uint64_t runLength = std::max<uint64_t>(1, blockCount / (workers.size() * kRunsPerWorker));
    std::atomic<uint64_t> nextBlock = 0;
    std::atomic<CUresult> fault = CUDA_SUCCESS;

    workers.share([&] {
        try {
            std::optional<Block> runner;
            for (uint64_t first; (first = nextBlock.fetch_add(runLength)) < blockCount;) {
                if (!runner) runner.emplace(*this);
                for (uint64_t index = first; index < std::min(first + runLength, blockCount); ++index) {
                    if (fault != CUDA_SUCCESS) return;
                    runner->run(index);
                }
            }
        } catch (const DriverError& error) {
            fault = error.code;
        } catch (const std::bad_alloc&) {
            fault = CUDA_ERROR_OUT_OF_MEMORY;
        }
    });
    return fault;
}

}  // namespace softcuda
