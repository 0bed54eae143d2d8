// cvt, between any two types of number.

#include <cmath>
#include <limits>

#include "softcuda/executor/Forms.h"

namespace softcuda {
namespace {

using AllNumbers = Numbers<int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t, uint32_t, uint64_t, float, double>;

// clang-format off
template <class T> T toNearest(T a) { return std::rint(a); }
template <class T> T toZero(T a) { return std::trunc(a); }
template <class T> T down(T a) { return std::floor(a); }
template <class T> T up(T a) { return std::ceil(a); }
// clang-format on

template <class To, class From>
To convert(From value) {
    return static_cast<To>(value);
}

// An integer result stops at the ends of its range. NaN gives 0, or only the top bit where a 64-bit type takes part.
template <class To, class From, From (*kRound)(From)>
To roundTo(From value) {
    const From whole = kRound(value);
    if constexpr (std::is_integral_v<To>) {
        using Limits = std::numeric_limits<To>;
        if (std::isnan(whole)) return sizeof(To) == 8 || sizeof(From) == 8 ? To(1ull << (sizeof(To) * 8 - 1)) : To(0);
        if (whole <= static_cast<From>(Limits::min())) return Limits::min();
        if (whole >= static_cast<From>(Limits::max())) return Limits::max();
    }
    return static_cast<To>(whole);
}

// PTX demands a rounding exactly where a conversion can need one.
template <class To, class From>
void defineConversion(Forms& forms) {
    constexpr bool kToFloat = std::is_floating_point_v<To>;
    constexpr bool kFromFloat = std::is_floating_point_v<From>;
    const auto types = {typeOf<To>(), typeOf<From>()};

    if constexpr (kToFloat || !kFromFloat) {
        const bool rounds = kToFloat && (!kFromFloat || sizeof(To) < sizeof(From));
        define<convert<To, From>>(forms, rounds ? "cvt.rn" : "cvt", types);
    }
    if constexpr (kFromFloat && (!kToFloat || sizeof(To) == sizeof(From))) {
        define<roundTo<To, From, toNearest<From>>>(forms, "cvt.rni", types);
        define<roundTo<To, From, toZero<From>>>(forms, "cvt.rzi", types);
        define<roundTo<To, From, down<From>>>(forms, "cvt.rmi", types);
        define<roundTo<To, From, up<From>>>(forms, "cvt.rpi", types);
    }
}

}  // namespace

void defineConversions(Forms& forms) {
    AllNumbers::forEach([&](auto to) {
        using To = typename decltype(to)::Value;
        AllNumbers::forEach([&](auto from) { defineConversion<To, typename decltype(from)::Value>(forms); });
    });
}

}  // namespace softcuda
