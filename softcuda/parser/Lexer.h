#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "softcuda/executor/Type.h"

namespace softcuda {

struct PtxError {
    unsigned line;
    std::string reason;
};

// Reads PTX token by token, without the comments. A token is a view into the text, which must outlive it: a directive
// (".reg"), a name with its dotted parts ("ld.global.f32", "%tid.x"), a number, a string, or one other character.
// What is not as expected is a PtxError.
class Lexer {
public:
    explicit Lexer(std::string_view text);

    // Empty at the end of the text.
    std::string_view peek() const { return token; }
    bool atEnd() const { return token.empty(); }
    bool atName() const;

    std::string_view take();
    bool accept(std::string_view wanted);
    void expect(std::string_view wanted);

    std::string_view name();
    Type type();
    uint64_t count(uint64_t limit);

    // The bits of a literal, which may be negative, as a value of `type`.
    uint64_t literal(Type type);

    // The "+4" or "+-4" behind an address, and 0 when there is none.
    uint64_t displacement();

    // Names the line of the token last taken.
    [[noreturn]] void fail(const std::string& reason) const;
    [[noreturn]] void failExpecting(std::string_view wanted) const;

private:
    void skipBlanks();
    size_t tokenLength() const;
    void advance();
    uint64_t integer(std::string_view number) const;
    uint64_t floatLiteral(std::string_view number, unsigned bits) const;

    std::string_view rest;
    std::string_view token;
    unsigned line = 1;
    unsigned takenLine = 1;
};

// A piece of the text, fit for an error message.
std::string quoted(std::string_view text);

}  // namespace softcuda
