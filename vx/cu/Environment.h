#pragma once

#include <memory>
#include <vector>

#include "vx/cu/Context.h"
#include "vx/cu/MemoryRegistry.h"

namespace vx::cu {

// The process's entry to CUDA. It owns one Context for each device and the registry of all memory objects.
// Only destroyContexts gives them back to the driver: deleting the environment makes no driver call.
class Environment {
public:
    // Made on the first call, and again after release.
    static Environment* instance();
    static void release();

    ~Environment();

    Context* addContext(unsigned ordinal, int flags);
    void createContexts();
    // Goes on past a failing call, and throws the first failure at the end.
    void destroyContexts();

    // Null until a context has been chosen. An index out of range changes nothing.
    Context* currentContext();
    void setCurrentContext(unsigned index);

    MemoryRegistry* memory();

private:
    Environment();

    std::vector<std::unique_ptr<Context>> contexts;
    int current = -1;
    std::unique_ptr<MemoryRegistry> memoryRegistry;
    bool contextsCreated = false;
};

}  // namespace vx::cu
