#include "softcuda/executor/Type.h"

#include <utility>

namespace softcuda {
namespace {

constexpr std::pair<std::string_view, Type> kTypes[] = {
    {".pred", {Type::Predicate, 1}}, {".b8", {Type::Bits, 8}},       {".b16", {Type::Bits, 16}},
    {".b32", {Type::Bits, 32}},      {".b64", {Type::Bits, 64}},     {".u8", {Type::Unsigned, 8}},
    {".u16", {Type::Unsigned, 16}},  {".u32", {Type::Unsigned, 32}}, {".u64", {Type::Unsigned, 64}},
    {".s8", {Type::Signed, 8}},      {".s16", {Type::Signed, 16}},   {".s32", {Type::Signed, 32}},
    {".s64", {Type::Signed, 64}},    {".f32", {Type::Float, 32}},    {".f64", {Type::Float, 64}},
};

}  // namespace

std::optional<Type> Type::named(std::string_view name) {
    for (const auto& [spelling, type] : kTypes) {
        if (spelling == name) return type;
    }
    return std::nullopt;
}

std::string Type::name() const {
    for (const auto& [spelling, type] : kTypes) {
        if (type == *this) return std::string(spelling);
    }
    return {};
}

}  // namespace softcuda
