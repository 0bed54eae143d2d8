#pragma once

// The library's state, and the frame around every entry point.

#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "softcuda/executor/Program.h"
#include "softcuda/executor/WorkerPool.h"
#include "softcuda/memory/GraphicsResource.h"
#include "softcuda_export.h"

// Declared from the list, so that a definition with other parameters does not compile.
#define SOFTCUDA_DECLARE(set, use, exports, name, parameters) \
    extern "C" SOFTCUDA_EXPORT CUresult DRVBIND_SYMBOL(exports, name) parameters;
DRVBIND_ENTRY_POINTS(SOFTCUDA_DECLARE)
#undef SOFTCUDA_DECLARE

namespace softcuda {

struct Module {
    Program program;  // its globals have moved to the context's memory
    CUdeviceptr globals;
    std::map<std::string, CUfunction> functions{};
};

struct Function {
    CUmodule module;
    const Kernel* kernel;
};

// All work is done before its call returns, so a stream has nothing to hold.
struct Stream {};

// Owns all that was made in it.
struct Context {
    Memory memory;
    HandleTable<CUmodule, Module> modules;
    HandleTable<CUfunction, Function> functions;
    HandleTable<CUstream, Stream> streams;
    HandleTable<CUgraphicsResource, GraphicsResource> resources;

    // A kernel's fault. Every later call in this context returns it and does nothing.
    CUresult fault = CUDA_SUCCESS;
};

class Driver {
public:
    ~Driver();

    // The new context is current on the calling thread.
    CUcontext createContext();
    void destroyContext(CUcontext context);
    void setCurrent(CUcontext context);
    Context& currentContext();

    // They exist from the first context to the last.
    WorkerPool& workers() { return *workers_; }

    std::mutex mutex;  // held through every entry point
    bool initialised = false;

private:
    HandleTable<CUcontext, Context, CUDA_ERROR_INVALID_CONTEXT> contexts;
    std::map<std::thread::id, CUcontext> current;  // thread-local storage would outlive the library's unloading
    std::unique_ptr<WorkerPool> workers_;
};

extern Driver driver;

// Runs the body of an entry point, and turns what it throws into the result.
template <class Body>
CUresult guarded(Body body) {
    try {
        const std::lock_guard lock(driver.mutex);
        body();
        return CUDA_SUCCESS;
    } catch (const DriverError& error) {
        return error.code;
    } catch (const std::bad_alloc&) {
        return CUDA_ERROR_OUT_OF_MEMORY;
    } catch (const std::exception&) {
        return CUDA_ERROR_UNKNOWN;
    }
}

template <class Body>
CUresult afterInit(Body body) {
    return guarded([&] {
        require(driver.initialised, CUDA_ERROR_NOT_INITIALIZED);
        body();
    });
}

template <class Body>
CUresult inContext(Body body) {
    return afterInit([&] { body(driver.currentContext()); });
}

template <class Body>
CUresult inStream(CUstream stream, Body body) {
    return inContext([&](Context& context) {
        require(!stream || context.streams.find(stream), CUDA_ERROR_INVALID_HANDLE);
        body(context);
    });
}

// For an entry point that hands out one value. Nothing is made when there is no place for it.
template <class Value, class Make>
CUresult produce(Value* place, Make make) {
    return inContext([&](Context& context) {
        require(place != nullptr);
        *place = make(context);
    });
}

}  // namespace softcuda
