// Making predicates, and moving and selecting values.

#include <cmath>

#include "softcuda/executor/Forms.h"

namespace softcuda {
namespace {

// clang-format off
template <class T> bool equal(T a, T b) { return a == b; }
template <class T> bool less(T a, T b) { return a < b; }
template <class T> bool lessOrEqual(T a, T b) { return a <= b; }
template <class T> bool greater(T a, T b) { return a > b; }
template <class T> bool greaterOrEqual(T a, T b) { return a >= b; }
template <class T> bool lessOrGreater(T a, T b) { return a < b || a > b; }
template <class T> bool ordered(T a, T b) { return !std::isunordered(a, b); }

template <class T> T same(T a) { return a; }
template <class T> T select(T a, T b, bool first) { return first ? a : b; }
// clang-format on

// A comparison that also holds for NaN is the opposite of one that does not.
template <class T, bool (*kComparison)(T, T)>
bool opposite(T a, T b) {
    return !kComparison(a, b);
}

template <class T>
void defineUnordered(Forms& forms) {
    define<opposite<T, lessOrGreater<T>>>(forms, "setp.equ", {typeOf<T>()});
    define<opposite<T, equal<T>>>(forms, "setp.neu", {typeOf<T>()});
    define<opposite<T, greaterOrEqual<T>>>(forms, "setp.ltu", {typeOf<T>()});
    define<opposite<T, greater<T>>>(forms, "setp.leu", {typeOf<T>()});
    define<opposite<T, lessOrEqual<T>>>(forms, "setp.gtu", {typeOf<T>()});
    define<opposite<T, less<T>>>(forms, "setp.geu", {typeOf<T>()});
    define<opposite<T, ordered<T>>>(forms, "setp.nan", {typeOf<T>()});
    define<ordered<T>>(forms, "setp.num", {typeOf<T>()});
}

template <class Types>
void defineForAnyValue(Forms& forms) {
    SOFTCUDA_DEFINE("setp.eq", equal, Types);
    SOFTCUDA_DEFINE("setp.ne", lessOrGreater, Types);
    SOFTCUDA_DEFINE("mov", same, Types);
    SOFTCUDA_DEFINE("selp", select, Types);
}

template <class Types>
void defineOrder(Forms& forms, const std::array<const char*, 4>& names) {
    SOFTCUDA_DEFINE(names[0], less, Types);
    SOFTCUDA_DEFINE(names[1], lessOrEqual, Types);
    SOFTCUDA_DEFINE(names[2], greater, Types);
    SOFTCUDA_DEFINE(names[3], greaterOrEqual, Types);
}

}  // namespace

void defineComparisons(Forms& forms) {
    defineForAnyValue<BitFields>(forms);
    defineForAnyValue<Integers>(forms);
    defineForAnyValue<Floats>(forms);
    SOFTCUDA_DEFINE("mov", same, Predicates);

    constexpr std::array kOrder = {"setp.lt", "setp.le", "setp.gt", "setp.ge"};
    defineOrder<Integers>(forms, kOrder);
    defineOrder<Floats>(forms, kOrder);
    defineOrder<UnsignedIntegers>(forms, {"setp.lo", "setp.ls", "setp.hi", "setp.hs"});
    defineUnordered<float>(forms);
    defineUnordered<double>(forms);
}

}  // namespace softcuda
