#include "softcuda/api/Driver.h"

namespace softcuda {

Driver driver;

// Workers are left only when the caller has not destroyed its contexts. Windows lets no thread end while a library
// unloads, so waiting for them there would never return; they stay asleep instead.
Driver::~Driver() {
#ifdef _WIN32
    static_cast<void>(workers_.release());
#endif
}

CUcontext Driver::createContext() {
    if (!workers_) workers_ = std::make_unique<WorkerPool>();
    CUcontext context = contexts.add({});
    setCurrent(context);
    return context;
}

void Driver::destroyContext(CUcontext context) {
    contexts.remove(context);
    const auto own = current.find(std::this_thread::get_id());
    if (own != current.end() && own->second == context) current.erase(own);
    if (contexts.empty()) workers_.reset();
}

void Driver::setCurrent(CUcontext context) {
    if (context) {
        require(contexts.find(context), CUDA_ERROR_INVALID_CONTEXT);
        current[std::this_thread::get_id()] = context;
    } else {
        current.erase(std::this_thread::get_id());
    }
}

Context& Driver::currentContext() {
    const auto own = current.find(std::this_thread::get_id());
    require(own != current.end(), CUDA_ERROR_INVALID_CONTEXT);
    Context* context = contexts.find(own->second);
    require(context != nullptr, CUDA_ERROR_CONTEXT_IS_DESTROYED);
    require(context->fault == CUDA_SUCCESS, context->fault);
    return *context;
}

}  // namespace softcuda
