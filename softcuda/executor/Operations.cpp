#include "softcuda/executor/Operations.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "softcuda/DriverError.h"
#include "softcuda/executor/Forms.h"

namespace softcuda {
namespace {

template <class T>
T flush(T a) {
    return std::fabs(a) < std::numeric_limits<T>::min() ? std::copysign(T{0}, a) : a;
}

// NaN becomes 0.
template <class T>
T saturate(T a) {
    return a > 0 ? std::fmin(a, T{1}) : 0;
}

}  // namespace

Operation flushOperation(Type type) {
    return type.bits == 32 ? lanewise<flush<float>> : lanewise<flush<double>>;
}

Operation saturateOperation(Type type) {
    return type.bits == 32 ? lanewise<saturate<float>> : lanewise<saturate<double>>;
}

void setRounding(Warp&, const Instruction& instruction) {
    std::fesetround(static_cast<int>(instruction.immediate));
}

void trap(Warp&, const Instruction&) {
    throw DriverError{CUDA_ERROR_LAUNCH_FAILED};
}

}  // namespace softcuda
