#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "vx/cu/CUException.h"

namespace vx::cu {

// Gives driver objects back whatever fails on the way. After a failed launch a driver fails every later call, so a
// teardown that stopped at its first error would leave nearly everything behind.
class Teardown {
public:
    template <class Step>
    void attempt(Step step) noexcept {
        try {
            step();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }

    // A smart pointer would turn a destructor's exception into std::terminate, so the object leaves its owner first.
    template <class T>
    void destroy(std::unique_ptr<T>& owner) noexcept {
        attempt([&] { delete owner.release(); });
    }

    template <class T>
    void destroy(std::vector<std::unique_ptr<T>>& owners) noexcept {
        for (std::unique_ptr<T>& owner : owners) destroy(owner);
        owners.clear();
    }

    // Throws the first failure, unless another exception is in flight: that one is the cause, and a second would
    // end the process.
    void finish() const {
        if (firstFailure && std::uncaught_exceptions() == 0) std::rethrow_exception(firstFailure);
    }

private:
    std::exception_ptr firstFailure;
};

}  // namespace vx::cu

// VX_CHECK_CU as one step of a teardown.
#define VX_ATTEMPT_CU(teardown, call) (teardown).attempt([&] { VX_CHECK_CU(call); })
