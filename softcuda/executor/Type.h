#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace softcuda {

// A PTX type, such as .s32.
struct Type {
    enum Kind { Predicate, Bits, Unsigned, Signed, Float };

    // Names have their leading dot.
    static std::optional<Type> named(std::string_view name);
    std::string name() const;

    bool operator==(const Type& other) const { return kind == other.kind && bits == other.bits; }
    unsigned bytes() const { return bits / 8; }

    Kind kind;
    unsigned bits;
};

template <class T>
constexpr Type typeOf() {
    if (std::is_same_v<T, bool>) return {Type::Predicate, 1};
    if (std::is_floating_point_v<T>) return {Type::Float, sizeof(T) * 8};
    return {std::is_signed_v<T> ? Type::Signed : Type::Unsigned, sizeof(T) * 8};
}

}  // namespace softcuda
