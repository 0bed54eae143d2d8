#pragma once

#include <map>
#include <string>
#include <vector>

#include "vx/cu/Kernel.h"

namespace vx::cu {

// PTX files loaded into the current context, and the kernels found in them so far. Its Context owns it.
class Program {
public:
    explicit Program(const std::vector<std::string>& ptxPaths);
    explicit Program(const std::string& ptxPath) : Program(std::vector{ptxPath}) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() noexcept(false);

    // From the first module that has the function; null when none has.
    Kernel* getKernel(const char* name) { return lookupKernel(name); }
    Kernel* lookupKernel(const char* name);

private:
    // The public constructor delegates to this one, so that the destructor cleans up if it throws part-way.
    Program() = default;

    std::vector<CUmodule> modules;
    std::map<std::string, Kernel> kernels;
};

}  // namespace vx::cu
