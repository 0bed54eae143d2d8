#include "softcuda/parser/Lexer.h"

#include <algorithm>
#include <charconv>

#include "softcuda/BitCast.h"

namespace softcuda {
namespace {

// The functions of <cctype> would follow the host's locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Whether a number begins with 0 and the letter of a notation, in either case.
bool hasPrefix(std::string_view number, char letter) {
    return number.size() > 1 && number[0] == '0' && (number[1] == letter || number[1] == letter - 'a' + 'A');
}

bool isFloat(std::string_view number) {
    if (hasPrefix(number, 'x')) return false;
    return hasPrefix(number, 'f') || hasPrefix(number, 'd') || number.find_first_of(".eE") != std::string_view::npos;
}

template <class T, class... Base>
bool parseWhole(std::string_view text, T& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string quoted(std::string_view text) {
    constexpr size_t kLongest = 80;
    std::string shown(text.substr(0, kLongest));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return "'" + shown + "'";
}

Lexer::Lexer(std::string_view text) : rest(text) {
    advance();
}

bool Lexer::atName() const {
    return !atEnd() && (isLetter(token[0]) || token[0] == '%');
}

std::string_view Lexer::take() {
    if (atEnd()) failExpecting("more");
    const std::string_view taken = token;
    takenLine = line;
    advance();
    return taken;
}

bool Lexer::accept(std::string_view wanted) {
    if (token != wanted) return false;
    take();
    return true;
}

void Lexer::expect(std::string_view wanted) {
    if (!accept(wanted)) failExpecting(quoted(wanted));
}

std::string_view Lexer::name() {
    if (!atName()) failExpecting("a name");
    return take();
}

Type Lexer::type() {
    const std::optional<Type> type = Type::named(token);
    if (!type) failExpecting("a type");
    take();
    return *type;
}

uint64_t Lexer::count(uint64_t limit) {
    const uint64_t value = integer(take());
    if (value > limit) fail(std::to_string(value) + " is beyond the limit of " + std::to_string(limit));
    return value;
}

uint64_t Lexer::literal(Type type) {
    const bool negative = accept("-");
    if (atEnd() || !isDigit(token[0])) failExpecting("a number");
    const std::string_view number = take();

    const bool takesFloat = type.kind == Type::Float || (type.kind == Type::Bits && type.bits >= 32);
    if (isFloat(number) ? !takesFloat : type.kind == Type::Float) fail(quoted(number) + " is no " + type.name());
    if (isFloat(number)) return floatLiteral(number, type.bits) ^ uint64_t { negative } << (type.bits - 1);

    const uint64_t value = negative ? 0 - integer(number) : integer(number);
    return type.kind == Type::Predicate ? value != 0 : value;
}

uint64_t Lexer::displacement() {
    return accept("+") ? literal(typeOf<int64_t>()) : 0;
}

void Lexer::fail(const std::string& reason) const {
    throw PtxError{takenLine, reason};
}

void Lexer::failExpecting(std::string_view wanted) const {
    throw PtxError{line, "expected " + std::string(wanted) + ", found " + (atEnd() ? "the end" : quoted(token))};
}

void Lexer::skipBlanks() {
    while (!rest.empty()) {
        size_t length = std::min(rest.find_first_not_of(" \t\r\n"), rest.size());
        if (startsWith(rest, "//")) length = std::min(rest.find('\n'), rest.size());
        if (startsWith(rest, "/*")) {
            const size_t end = rest.find("*/", 2);
            if (end == std::string_view::npos) throw PtxError{line, "the comment has no end"};
            length = end + 2;
        }
        if (length == 0) return;
        line += std::count(rest.begin(), rest.begin() + length, '\n');
        rest.remove_prefix(length);
    }
}

size_t Lexer::tokenLength() const {
    const char first = rest[0];
    if (first == '"') {
        const size_t end = rest.find_first_of("\"\n", 1);
        if (end == std::string_view::npos || rest[end] != '"') throw PtxError{line, "the string has no end"};
        return end + 1;
    }
    if (!isLetter(first) && !isDigit(first) && first != '%' && first != '.') return 1;

    const bool isDecimal = isDigit(first) && !hasPrefix(rest, 'x') && !hasPrefix(rest, 'f') && !hasPrefix(rest, 'd');
    const auto continues = [&](char c, char before) {
        if (c == '+' || c == '-') return isDecimal && (before == 'e' || before == 'E');
        return isLetter(c) || isDigit(c) || (c == '.' && first != '.');
    };
    size_t length = 1;
    while (length < rest.size() && continues(rest[length], rest[length - 1])) ++length;
    return length;
}

void Lexer::advance() {
    skipBlanks();
    token = rest.substr(0, rest.empty() ? 0 : tokenLength());
    rest.remove_prefix(token.size());
}

uint64_t Lexer::integer(std::string_view number) const {
    std::string_view digits = number;
    if (digits.back() == 'U') digits.remove_suffix(1);
    int base = startsWith(digits, "0") ? 8 : 10;
    if (hasPrefix(digits, 'x') || hasPrefix(digits, 'b')) {
        base = hasPrefix(digits, 'x') ? 16 : 2;
        digits.remove_prefix(2);
    }
    uint64_t value = 0;
    if (!parseWhole(digits, value, base)) fail(quoted(number) + " is no integer");
    return value;
}

// "0f" and "0d" give the bits of a float and of a double in hexadecimal.
uint64_t Lexer::floatLiteral(std::string_view number, unsigned bits) const {
    double value = 0;
    if (hasPrefix(number, 'f') || hasPrefix(number, 'd')) {
        const unsigned givenBits = hasPrefix(number, 'f') ? 32 : 64;
        const std::string_view digits = number.substr(2);
        uint64_t given = 0;
        if (digits.size() * 4 != givenBits || !parseWhole(digits, given, 16)) fail(quoted(number) + " is no number");
        if (givenBits == bits) return given;
        value = givenBits == 32 ? bitCast<float>(static_cast<uint32_t>(given)) : bitCast<double>(given);
    } else if (!parseWhole(number, value)) {
        fail(quoted(number) + " is no number");
    }
    return bits == 32 ? bitCast<uint32_t>(static_cast<float>(value)) : bitCast<uint64_t>(value);
}

}  // namespace softcuda
