#include "vx/cu/Kernel.h"

#include <utility>

namespace vx::cu {

constexpr size_t kArgsStep = 10;

Kernel::Kernel(const CUfunction& function, const std::string& name) : function(function), name(name), args(kArgsStep) {}

void Kernel::makeRoom(unsigned index) {
    const size_t needed = size_t{index} + 2;
    args.resize(divideRoundUp(needed, kArgsStep) * kArgsStep);
}

KernelArgs& KernelArgs::add(Buffer* buffer) {
    kernel->setArg(next++, buffer, std::exchange(saveNextBuffer, false));
    return *this;
}

KernelArgs& KernelArgs::add(void* valuePtr) {
    kernel->setArg(next++, valuePtr);
    saveNextBuffer = false;
    return *this;
}

KernelArgs& KernelArgs::saveNext() {
    saveNextBuffer = true;
    return *this;
}

}  // namespace vx::cu
