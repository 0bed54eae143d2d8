#pragma once

#include "drvbind/DriverApi.h"

namespace softcuda {

// Carries a result code up to the entry point, which returns it. It never leaves the library.
struct DriverError {
    CUresult code;
};

inline void require(bool condition, CUresult code = CUDA_ERROR_INVALID_VALUE) {
    if (!condition) throw DriverError{code};
}

// What a pointer from the caller points to.
template <class T>
T& deref(T* pointer) {
    require(pointer != nullptr);
    return *pointer;
}

}  // namespace softcuda
