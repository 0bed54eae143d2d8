#pragma once

// The instructions that compute a value from values. Each is written as a plain function of one thread's operands; the
// loop over the lanes and the operands' types are derived from that.

#include <string>
#include <unordered_map>
#include <utility>

#include "softcuda/executor/Type.h"
#include "softcuda/executor/Warp.h"

namespace softcuda {

struct Form {
    Operation operation;
    std::vector<Type> operands;  // the result first
};

// By whole spelling, such as "mul.wide.u32". ".rn" stands for all four roundings; ".ftz" and ".sat" are left out.
using Forms = std::unordered_map<std::string, Form>;

const Forms& allForms();

void defineIntegerForms(Forms& forms);
void defineFloatForms(Forms& forms);
void defineComparisons(Forms& forms);
void defineConversions(Forms& forms);

// Computes every lane, active or not, so that the loop vectorises. The function must therefore take any operands.
template <auto kFunction, class Result, class... Sources, size_t... kIndex>
void applyToLanes(Warp& warp, const Instruction& instruction, Result (*)(Sources...), std::index_sequence<kIndex...>) {
    const Row* const sources[] = {warp.row(instruction.rows[kIndex + 1])...};
    Row result[kRowsOf<Result>];
    for (unsigned lane = 0; lane < kWarpSize; ++lane) {
        writeLane(result, lane, kFunction(readLane<Sources>(sources[kIndex], lane)...));
    }
    for (unsigned half = 0; half < kRowsOf<Result>; ++half) warp.assign(instruction.rows[0] + half, result[half]);
}

template <class Result, class... Sources>
constexpr auto indicesOf(Result (*)(Sources...)) {
    return std::index_sequence_for<Sources...>();
}

template <auto kFunction>
void lanewise(Warp& warp, const Instruction& instruction) {
    applyToLanes<kFunction>(warp, instruction, kFunction, indicesOf(kFunction));
}

// The spelling is the name and then the types. An untyped one, such as .b32, takes operands of any type of its size.
void addForm(Forms& forms, const char* name, std::initializer_list<Type> types, Operation operation,
             std::initializer_list<Type> operands);

template <class Result, class... Sources>
void addForm(Forms& forms, const char* name, std::initializer_list<Type> types, Operation operation,
             Result (*)(Sources...)) {
    addForm(forms, name, types, operation, {typeOf<Result>(), typeOf<Sources>()...});
}

template <auto kFunction>
void define(Forms& forms, const char* name, std::initializer_list<Type> types) {
    addForm(forms, name, types, lanewise<kFunction>, kFunction);
}

// A PTX type together with the C++ type that computes it.
template <class T, Type::Kind kKind = typeOf<T>().kind>
struct Typed {
    using Value = T;
    static constexpr Type type = {kKind, typeOf<T>().bits};
};

template <class... Members>
struct Family {
    template <class Visit>
    static void forEach(Visit visit) {
        (visit(Members()), ...);
    }
};

template <class... T>
using Numbers = Family<Typed<T>...>;
template <class... T>
using Untyped = Family<Typed<T, Type::Bits>...>;

using Predicates = Numbers<bool>;
using SignedIntegers = Numbers<int16_t, int32_t, int64_t>;
using UnsignedIntegers = Numbers<uint16_t, uint32_t, uint64_t>;
using Integers = Numbers<int16_t, int32_t, int64_t, uint16_t, uint32_t, uint64_t>;
using Floats = Numbers<float, double>;
using BitFields = Untyped<uint16_t, uint32_t, uint64_t>;

// Adds the function template to `forms` for each type of a family.
#define SOFTCUDA_DEFINE(name, function, family) \
    family::forEach(                            \
        [&](auto member) { define<function<typename decltype(member)::Value>>(forms, name, {member.type}); })

}  // namespace softcuda
