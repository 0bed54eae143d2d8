// The launch of Stream that chooses its block size by measurement.

#include <climits>

#include "vx/base/Log.h"
#include "vx/base/Stopwatch.h"
#include "vx/cu/Stream.h"

namespace vx::cu {
namespace {

constexpr size_t kLargestBlock = 512;
constexpr unsigned kBudgetUs = 10000;  // for one candidate
constexpr int kFewestRuns = 3;
constexpr int kMostRuns = 10;
constexpr char kRule[] = "------------------------------";

std::vector<WorkSize> candidatesFor(Kernel& kernel, const WorkSize& global) {
    if (!kernel.workSizes().empty()) return kernel.workSizes();
    if (global.dims() == 1) return pow2Candidates1D(kLargestBlock, 0);
    if (global.dims() == 2) return candidates2D(kLargestBlock);
    return {};
}

}  // namespace

// Restores and waits are not checked: a fault of the device lasts, and shows in the next launch or in the caller's
// wait.
class Stream::Tuner {
public:
    Tuner(Stream& stream, Kernel& kernel) : stream(stream), kernel(kernel) {}

    CUresult tune(const WorkSize& global) {
        logInfo(kRule);
        logInfo("Tuning %s kernel", kernel.name);
        logInfo(kRule);
        const std::vector<WorkSize> wgsVec = candidatesFor(kernel, global);
        if (const CUresult status = backUpBuffers()) return status;
        cuStreamSynchronize(stream.stream);

        WorkSize bestWGS;
        unsigned bestUs = UINT_MAX;
        for (const WorkSize& candidate : wgsVec) {
            unsigned averageUs = 0;
            if (const CUresult status = measure(groupCount(global, candidate), candidate, averageUs)) return status;
            if (averageUs < bestUs) {
                bestUs = averageUs;
                bestWGS = candidate;
            }
        }
        kernel.localSize = bestWGS;
        logInfo("Best Worksize: %s,%s,%s", bestWGS.x(), bestWGS.y(), bestWGS.z());
        return CUDA_SUCCESS;
    }

private:
    CUresult measure(const WorkSize& grid, const WorkSize& block, unsigned& averageUs) {
        if (const CUresult warmUp = launchAndWait(grid, block)) return warmUp;

        Stopwatch timer;
        int batchCount = 0;
        for (; batchCount < kFewestRuns || (batchCount < kMostRuns && timer.elapsedUs() < kBudgetUs); ++batchCount) {
            restoreBuffers();
            timer.start();
            const CUresult status = launchAndWait(grid, block);
            timer.stop();
            if (status != CUDA_SUCCESS) return status;
        }
        averageUs = timer.elapsedUs() / batchCount;
        logInfo("WorkSize %s,%s,%s - %s us, batch count: %s", block.x(), block.y(), block.z(), averageUs, batchCount);
        return CUDA_SUCCESS;
    }

    CUresult launchAndWait(const WorkSize& grid, const WorkSize& block) {
        const CUresult status = stream.launch(kernel, grid, block);
        cuStreamSynchronize(stream.stream);
        return status;
    }

    // A copy that failed would later be restored over the buffer's real contents.
    CUresult backUpBuffers() {
        for (const Buffer* buffer : kernel.buffers) {
            void* copy = wuHostPtrs.emplace_back(buffer->size).data();
            if (const CUresult status = cuMemcpyDtoH(copy, buffer->devicePtr, buffer->size)) return status;
        }
        return CUDA_SUCCESS;
    }

    void restoreBuffers() {
        for (size_t i = 0; i < wuHostPtrs.size(); ++i) {
            cuMemcpyHtoD(kernel.buffers[i]->devicePtr, wuHostPtrs[i].data(), wuHostPtrs[i].size());
        }
    }

    Stream& stream;
    Kernel& kernel;
    std::vector<std::vector<std::byte>> wuHostPtrs;  // a copy of each saved buffer
};

CUresult Stream::enqueueKernel(Kernel& kernel, const WorkSize& global, bool tune) {
    return tune ? Tuner(*this, kernel).tune(global) : enqueueKernel(kernel, global, kernel.localSize);
}

}  // namespace vx::cu
