// The entry points for modules and launches.

#include <cstdio>
#include <fstream>
#include <sstream>

#include "softcuda/api/Driver.h"
#include "softcuda/executor/Launch.h"
#include "softcuda/parser/Parser.h"

using namespace softcuda;

namespace {

Program readProgram(const char* path, CUdeviceptr globals) {
    std::ifstream file(path, std::ios::binary);
    require(file.is_open(), CUDA_ERROR_FILE_NOT_FOUND);
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return parsePtx(text.str(), globals);
    } catch (const PtxError& error) {
        std::fprintf(stderr, "softcuda: %s, line %u: %s\n", path, error.line, error.reason.c_str());
        throw DriverError{CUDA_ERROR_INVALID_PTX};
    }
}

}  // namespace

CUresult cuModuleLoad(CUmodule* handle, const char* path) {
    return produce(handle, [&](Context& context) {
        require(path != nullptr);
        const CUdeviceptr globals = Memory::newAddress();
        Program program = readProgram(path, globals);
        context.memory.attach(globals, std::move(program.globals));

        CUmodule loaded = context.modules.add({std::move(program), globals});
        Module& module = context.modules.at(loaded);
        for (const auto& [name, kernel] : module.program.kernels) {
            module.functions[name] = context.functions.add({loaded, &kernel});
        }
        return loaded;
    });
}

CUresult cuModuleUnload(CUmodule handle) {
    return inContext([&](Context& context) {
        const Module& module = context.modules.at(handle);
        for (const auto& [name, function] : module.functions) context.functions.remove(function);
        context.memory.detach(module.globals);
        context.modules.remove(handle);
    });
}

CUresult cuModuleGetFunction(CUfunction* function, CUmodule module, const char* name) {
    return produce(function, [&](Context& context) {
        require(name != nullptr);
        const auto& functions = context.modules.at(module).functions;
        const auto found = functions.find(name);
        require(found != functions.end(), CUDA_ERROR_NOT_FOUND);
        return found->second;
    });
}

// The kernel has run when this returns. As on a GPU, though, it is the calls after it that report its fault.
CUresult cuLaunchKernel(CUfunction handle, unsigned gridX, unsigned gridY, unsigned gridZ, unsigned blockX,
                        unsigned blockY, unsigned blockZ, unsigned sharedBytes, CUstream stream, void** arguments,
                        void** extra) {
    return inStream(stream, [&](Context& context) {
        const Function& function = context.functions.at(handle);
        require(extra == nullptr, CUDA_ERROR_NOT_SUPPORTED);
        Bytes& constants = context.modules.at(function.module).program.constants;
        const Dim3 grid = {gridX, gridY, gridZ};
        const Dim3 block = {blockX, blockY, blockZ};

        Launch launch = {*function.kernel, constants, context.memory, grid, block, sharedBytes};
        launch.checkSizes();
        launch.takeArguments(arguments);
        context.fault = launch.run(driver.workers());
    });
}
