// Integer arithmetic and operations on bits. Results wrap, and no operand is undefined.

#include <algorithm>

#include "softcuda/executor/Forms.h"

namespace softcuda {
namespace {

template <class T>
constexpr uint32_t kBits = sizeof(T) * 8;

// The type in which T's arithmetic wraps without overflowing.
template <class T>
using Ring = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;

template <class T, class Signed, class Unsigned>
using SignedLike = std::conditional_t<std::is_signed_v<T>, Signed, Unsigned>;

template <class T>
using Wide = std::conditional_t<
    sizeof(T) == 2, SignedLike<T, int32_t, uint32_t>,
    std::conditional_t<sizeof(T) == 4, SignedLike<T, int64_t, uint64_t>, SignedLike<T, __int128_t, __uint128_t>>>;

// clang-format off
template <class T> T add(T a, T b) { return Ring<T>(a) + Ring<T>(b); }
template <class T> T subtract(T a, T b) { return Ring<T>(a) - Ring<T>(b); }
template <class T> T negate(T a) { return subtract<T>(0, a); }
template <class T> T absolute(T a) { return a < 0 ? negate(a) : a; }
template <class T> T minimum(T a, T b) { return a < b ? a : b; }
template <class T> T maximum(T a, T b) { return a < b ? b : a; }
template <class T> T addDistance(T a, T b, T c) { return add(subtract(maximum(a, b), minimum(a, b)), c); }

template <class T> T mulLow(T a, T b) { return Ring<T>(a) * Ring<T>(b); }
template <class T> Wide<T> mulWide(T a, T b) { return Wide<T>(a) * Wide<T>(b); }
template <class T> T mulHigh(T a, T b) { return mulWide(a, b) >> kBits<T>; }
template <class T> T madLow(T a, T b, T c) { return add(mulLow(a, b), c); }
template <class T> T madHigh(T a, T b, T c) { return add(mulHigh(a, b), c); }
template <class T> Wide<T> madWide(T a, T b, Wide<T> c) { return add(mulWide(a, b), c); }

// A GPU does not trap on a divisor of 0, nor on the one quotient that overflows.
template <class T> bool isMinusOne(T a) { return std::is_signed_v<T> && a == T(-1); }
template <class T> T divide(T a, T b) { return b == 0 ? T(-1) : isMinusOne(b) ? negate(a) : T(a / b); }
template <class T> T remainder(T a, T b) { return b == 0 ? T(-1) : isMinusOne(b) ? T(0) : T(a % b); }

template <class T> T bitAnd(T a, T b) { return a & b; }
template <class T> T bitOr(T a, T b) { return a | b; }
template <class T> T bitXor(T a, T b) { return a ^ b; }
template <class T> T bitNot(T a) { return a ^ T(-1); }
template <class T> uint32_t countOnes(T a) { return __builtin_popcountll(a); }
template <class T> uint32_t leadingZeros(T a) { return a == 0 ? kBits<T> : __builtin_clzll(a) - (64 - kBits<T>); }

// A shift by the width or more pushes every bit out.
template <class T> T signFill(T a) { return std::is_signed_v<T> ? a >> (kBits<T> - 1) : 0; }
template <class T> T shiftLeft(T a, uint32_t count) { return count < kBits<T> ? Ring<T>(a) << count : 0; }
template <class T> T shiftRight(T a, uint32_t count) { return count < kBits<T> ? a >> count : signFill(a); }
template <class T> T lowBits(uint32_t count) { return bitNot(shiftLeft(T(-1), count)); }
template <class T> T mul24(T a, T b) { return mulLow<T>(shiftLeft(a, 8) >> 8, shiftLeft(b, 8) >> 8); }
// clang-format on

template <class T>
T reverseBits(T a) {
    T reversed = 0;
    for (uint32_t bit = 0; bit < kBits<T>; ++bit) reversed = reversed << 1 | (a >> bit & 1);
    return reversed;
}

// Only the low byte of a field's position and length counts.
template <class T>
T extractField(T a, uint32_t position, uint32_t length) {
    const uint32_t width = std::min(length & 0xff, kBits<T>);
    if (width == 0) return 0;
    const uint32_t spare = kBits<T> - width;
    return shiftLeft(shiftRight(a, position & 0xff), spare) >> spare;
}

template <class T>
T insertField(T field, T base, uint32_t position, uint32_t length) {
    const T mask = shiftLeft(lowBits<T>(length & 0xff), position & 0xff);
    return (base & ~mask) | (shiftLeft(field, position & 0xff) & mask);
}

enum class Direction { Left, Right };
enum class Excess { Wrap, Clamp };

template <Direction kDirection, Excess kExcess>
uint32_t funnelShift(uint32_t low, uint32_t high, uint32_t count) {
    const uint64_t both = uint64_t{high} << 32 | low;
    const uint32_t by = kExcess == Excess::Wrap ? count % 32 : std::min(count, 32u);
    return kDirection == Direction::Left ? both << by >> 32 : both >> by;
}

// Each nibble of the selector picks one of the eight bytes; with its top bit set, that byte's sign.
uint32_t permute(uint32_t low, uint32_t high, uint32_t selector) {
    const uint64_t both = uint64_t{high} << 32 | low;
    uint32_t result = 0;
    for (unsigned i = 0; i < 4; ++i, selector >>= 4) {
        const auto byte = static_cast<int8_t>(both >> (selector & 7) * 8);
        result |= uint32_t{static_cast<uint8_t>(selector & 8 ? signFill(byte) : byte)} << i * 8;
    }
    return result;
}

// Every address is such a sum. Adding the halves as they lie is twice as fast as joining and parting them.
void addLong(Warp& warp, const Instruction& instruction) {
    const Row* a = warp.row(instruction.rows[1]);
    const Row* b = warp.row(instruction.rows[2]);
    Row low;
    Row high;
    for (unsigned lane = 0; lane < kWarpSize; ++lane) {
        low.lanes[lane] = a[0].lanes[lane] + b[0].lanes[lane];
        high.lanes[lane] = a[1].lanes[lane] + b[1].lanes[lane] + (low.lanes[lane] < a[0].lanes[lane]);
    }
    warp.assign(instruction.rows[0], low);
    warp.assign(instruction.rows[0] + 1, high);
}

using Widenable = Numbers<int16_t, int32_t, uint16_t, uint32_t>;
using Words = Numbers<int32_t, uint32_t>;
using LongIntegers = Numbers<int32_t, int64_t, uint32_t, uint64_t>;
using LongBitFields = Untyped<uint32_t, uint64_t>;
using Logical =
    Family<Typed<bool>, Typed<uint16_t, Type::Bits>, Typed<uint32_t, Type::Bits>, Typed<uint64_t, Type::Bits>>;

void defineArithmetic(Forms& forms) {
    SOFTCUDA_DEFINE("add", add, Integers);
    for (const char* spelling : {"add.s64", "add.u64"}) forms.at(spelling).operation = addLong;
    SOFTCUDA_DEFINE("sub", subtract, Integers);
    SOFTCUDA_DEFINE("neg", negate, SignedIntegers);
    SOFTCUDA_DEFINE("abs", absolute, SignedIntegers);
    SOFTCUDA_DEFINE("min", minimum, Integers);
    SOFTCUDA_DEFINE("max", maximum, Integers);
    SOFTCUDA_DEFINE("sad", addDistance, Integers);
    SOFTCUDA_DEFINE("mul.lo", mulLow, Integers);
    SOFTCUDA_DEFINE("mul.hi", mulHigh, Integers);
    SOFTCUDA_DEFINE("mul.wide", mulWide, Widenable);
    SOFTCUDA_DEFINE("mul24.lo", mul24, Words);
    SOFTCUDA_DEFINE("mad.lo", madLow, Integers);
    SOFTCUDA_DEFINE("mad.hi", madHigh, Integers);
    SOFTCUDA_DEFINE("mad.wide", madWide, Widenable);
    SOFTCUDA_DEFINE("div", divide, Integers);
    SOFTCUDA_DEFINE("rem", remainder, Integers);
}

void defineBitOperations(Forms& forms) {
    SOFTCUDA_DEFINE("and", bitAnd, Logical);
    SOFTCUDA_DEFINE("or", bitOr, Logical);
    SOFTCUDA_DEFINE("xor", bitXor, Logical);
    SOFTCUDA_DEFINE("not", bitNot, Logical);
    SOFTCUDA_DEFINE("shl", shiftLeft, BitFields);
    SOFTCUDA_DEFINE("shr", shiftRight, BitFields);
    SOFTCUDA_DEFINE("shr", shiftRight, Integers);
    SOFTCUDA_DEFINE("popc", countOnes, LongBitFields);
    SOFTCUDA_DEFINE("clz", leadingZeros, LongBitFields);
    SOFTCUDA_DEFINE("brev", reverseBits, LongBitFields);
    SOFTCUDA_DEFINE("bfe", extractField, LongIntegers);
    SOFTCUDA_DEFINE("bfi", insertField, LongBitFields);

    constexpr Type kWord = {Type::Bits, 32};
    define<funnelShift<Direction::Left, Excess::Wrap>>(forms, "shf.l.wrap", {kWord});
    define<funnelShift<Direction::Left, Excess::Clamp>>(forms, "shf.l.clamp", {kWord});
    define<funnelShift<Direction::Right, Excess::Wrap>>(forms, "shf.r.wrap", {kWord});
    define<funnelShift<Direction::Right, Excess::Clamp>>(forms, "shf.r.clamp", {kWord});
    define<permute>(forms, "prmt", {kWord});
}

}  // namespace

void defineIntegerForms(Forms& forms) {
    defineArithmetic(forms);
    defineBitOperations(forms);
}

}  // namespace softcuda
