#pragma once

#include <map>
#include <optional>

#include "softcuda/memory/Address.h"
#include "softcuda/parser/Lexer.h"

namespace softcuda {

// The space that a directive or modifier such as ".shared" names.
std::optional<Space> spaceNamed(std::string_view name);

// A variable or parameter, which lies in memory.
struct Variable {
    // Reads what follows the space in a declaration: ".align 4 .b8 name[16]".
    static Variable read(Lexer& lexer, Space space);

    // Takes its room in a space of which `used` bytes are taken, and returns where that starts.
    size_t place(const Lexer& lexer, size_t& used) const;

    std::string_view name;
    Space space;
    Type type;
    size_t alignment;
    size_t size;                        // 0 for "[]", the shared memory that a launch adds
    std::optional<uint64_t> address{};  // in its space
};

using Variables = std::map<std::string_view, Variable>;

}  // namespace softcuda
