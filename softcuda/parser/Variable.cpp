#include "softcuda/parser/Variable.h"

#include "softcuda/Device.h"

namespace softcuda {
namespace {

constexpr size_t kMaxAlignment = 4 * kKiB;

struct SpaceRow {
    std::string_view name;
    Space space;
    size_t capacity;
};

constexpr SpaceRow kSpaces[] = {
    {".param", Space::Param, kMaxParameterBytes},      {".const", Space::Const, kMaxConstantBytes},
    {".shared", Space::Shared, kMaxSharedBytes},       {".local", Space::Local, kMaxLocalBytes},
    {".global", Space::Global, kMaxModuleGlobalBytes},
};

size_t capacityOf(Space space) {
    for (const SpaceRow& row : kSpaces) {
        if (row.space == space) return row.capacity;
    }
    return 0;
}

}  // namespace

std::optional<Space> spaceNamed(std::string_view name) {
    for (const SpaceRow& row : kSpaces) {
        if (row.name == name) return row.space;
    }
    return std::nullopt;
}

Variable Variable::read(Lexer& lexer, Space space) {
    const size_t alignment = lexer.accept(".align") ? lexer.count(kMaxAlignment) : 1;
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) lexer.fail("an alignment must be a power of two");
    const Type type = lexer.type();
    if (type.kind == Type::Predicate) lexer.fail("a predicate must be a register");

    Variable variable = {lexer.name(), space, type, std::max<size_t>(alignment, type.bytes()), type.bytes()};
    if (!lexer.accept("[")) return variable;
    if (space == Space::Shared && lexer.accept("]")) {
        variable.size = 0;
        return variable;
    }
    variable.size *= lexer.count(capacityOf(space) / type.bytes());
    if (variable.size == 0) lexer.fail("an array must not be empty");
    lexer.expect("]");
    return variable;
}

size_t Variable::place(const Lexer& lexer, size_t& used) const {
    const size_t start = (used + alignment - 1) / alignment * alignment;
    if (!fits(start, size, capacityOf(space))) lexer.fail("there is no room for " + quoted(name));
    used = start + size;
    return start;
}

}  // namespace softcuda
