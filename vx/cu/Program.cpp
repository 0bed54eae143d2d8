#include "vx/cu/Program.h"

namespace vx::cu {

Program::Program(const std::vector<std::string>& ptxPaths) : Program() {
    modules.reserve(ptxPaths.size());
    for (const std::string& path : ptxPaths) {
        CUmodule module = nullptr;
        VX_CHECK_CU(cuModuleLoad(&module, path.c_str()));
        modules.push_back(module);
    }
}

Program::~Program() noexcept(false) {
    Teardown teardown;
    for (CUmodule module : modules) VX_ATTEMPT_CU(teardown, cuModuleUnload(module));
    teardown.finish();
}

Kernel* Program::lookupKernel(const char* name) {
    if (const auto known = kernels.find(name); known != kernels.end()) return &known->second;
    for (CUmodule module : modules) {
        CUfunction function = nullptr;
        const CUresult result = cuModuleGetFunction(&function, module, name);
        if (result == CUDA_ERROR_NOT_FOUND) continue;
        VX_CHECK_CU(result);
        return &kernels.try_emplace(name, function, name).first->second;
    }
    return nullptr;
}

}  // namespace vx::cu
