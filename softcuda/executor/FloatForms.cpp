// Floating-point arithmetic. The processor's is IEEE 754, like a GPU's.

#include <cmath>

#include "softcuda/executor/Forms.h"

namespace softcuda {
namespace {

// clang-format off
template <class T> T add(T a, T b) { return a + b; }
template <class T> T subtract(T a, T b) { return a - b; }
template <class T> T multiply(T a, T b) { return a * b; }
template <class T> T divide(T a, T b) { return a / b; }
template <class T> T fused(T a, T b, T c) { return std::fma(a, b, c); }
template <class T> T negate(T a) { return -a; }
template <class T> T absolute(T a) { return std::fabs(a); }
template <class T> T copySign(T sign, T magnitude) { return std::copysign(magnitude, sign); }
template <class T> T reciprocal(T a) { return 1 / a; }
template <class T> T squareRoot(T a) { return std::sqrt(a); }
template <class T> T reciprocalRoot(T a) { return 1 / std::sqrt(a); }
template <class T> T powerOfTwo(T a) { return std::exp2(a); }
template <class T> T binaryLog(T a) { return std::log2(a); }

// A number wins over NaN, and -0 is less than +0.
template <class T> T minimum(T a, T b) { return a < b || std::isnan(b) || (a == b && std::signbit(a)) ? a : b; }
template <class T> T maximum(T a, T b) { return -minimum(-a, -b); }
// clang-format on

// As coarse as a GPU's, so that a kernel which leans on more accuracy fails here too: the angle is turned into a float
// number of revolutions, which loses digits as it grows, and the result has a fixed number of binary places.
template <int kQuarterTurns>
float coarseSine(float angle) {
    constexpr double kTwoPi = 6.283185307179586;
    constexpr double kSteps = 1 << 22;
    const float turns = angle * static_cast<float>(1 / kTwoPi);
    const double reduced = turns - std::rint(turns) + kQuarterTurns / 4.0;
    return static_cast<float>(std::rint(std::sin(kTwoPi * reduced) * kSteps) / kSteps);
}

// Not every x86-64 has the instruction, and the library's fma costs a call for each lane.
template <class T>
[[gnu::target("fma"), gnu::flatten]] void fusedInHardware(Warp& warp, const Instruction& instruction) {
    lanewise<fused<T>>(warp, instruction);
}

template <class T>
void defineFused(Forms& forms, const char* name) {
    const Operation operation = __builtin_cpu_supports("fma") ? fusedInHardware<T> : lanewise<fused<T>>;
    addForm(forms, name, {typeOf<T>()}, operation, fused<T>);
}

using Single = Numbers<float>;

}  // namespace

void defineFloatForms(Forms& forms) {
    for (const char* name : {"add", "add.rn"}) SOFTCUDA_DEFINE(name, add, Floats);
    for (const char* name : {"sub", "sub.rn"}) SOFTCUDA_DEFINE(name, subtract, Floats);
    for (const char* name : {"mul", "mul.rn"}) SOFTCUDA_DEFINE(name, multiply, Floats);
    for (const char* name : {"fma.rn", "mad.rn"}) {
        defineFused<float>(forms, name);
        defineFused<double>(forms, name);
    }
    SOFTCUDA_DEFINE("div.rn", divide, Floats);
    SOFTCUDA_DEFINE("rcp.rn", reciprocal, Floats);
    SOFTCUDA_DEFINE("sqrt.rn", squareRoot, Floats);
    SOFTCUDA_DEFINE("neg", negate, Floats);
    SOFTCUDA_DEFINE("abs", absolute, Floats);
    SOFTCUDA_DEFINE("copysign", copySign, Floats);
    SOFTCUDA_DEFINE("min", minimum, Floats);
    SOFTCUDA_DEFINE("max", maximum, Floats);

    for (const char* name : {"div.approx", "div.full"}) SOFTCUDA_DEFINE(name, divide, Single);
    SOFTCUDA_DEFINE("rcp.approx", reciprocal, Floats);
    SOFTCUDA_DEFINE("sqrt.approx", squareRoot, Single);
    SOFTCUDA_DEFINE("rsqrt.approx", reciprocalRoot, Floats);
    SOFTCUDA_DEFINE("ex2.approx", powerOfTwo, Single);
    SOFTCUDA_DEFINE("lg2.approx", binaryLog, Single);
    define<coarseSine<0>>(forms, "sin.approx", {typeOf<float>()});
    define<coarseSine<1>>(forms, "cos.approx", {typeOf<float>()});
}

}  // namespace softcuda
