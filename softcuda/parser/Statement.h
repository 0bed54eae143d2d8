#pragma once

#include <initializer_list>

#include "softcuda/parser/KernelBuilder.h"

namespace softcuda {

// One PTX instruction while it is read: its modifiers are taken off its spelling, its operands come from the lexer and
// are checked against their types, and the steps that carry it out go to the kernel.
class Statement {
public:
    // ld, st and cvt also take a register that is wider than their type.
    enum class Width { Exact, OrWider };

    struct Address {
        RowIndex base;
        uint64_t displacement;  // to the generic address
    };

    Statement(Lexer& lexer, KernelBuilder& builder, std::string_view spelling);

    std::string_view opcode() const { return parts.front(); }

    // The opcode with the modifiers that have not been taken.
    std::string remaining() const;

    bool take(std::string_view modifier);
    std::optional<size_t> takeOneOf(std::initializer_list<std::string_view> modifiers);
    bool replace(std::string_view modifier, std::string_view replacement);
    Space takeSpace();
    unsigned takeVectorCount();
    Type takeLastType();
    void requireAllTaken() const;
    [[noreturn]] void unsupported() const;

    Register target(Type type, Width width = Width::Exact);
    RowIndex source(Type type, Width width = Width::Exact);
    Address address(Space space);

    // The address of the variable that comes next, in its own space; nothing when something else comes.
    std::optional<KernelBuilder::Location> variable();

    // Calls read(i) for each value in braces. A single value need not have them.
    template <class Read>
    void vector(unsigned count, Read read) {
        const bool braced = lexer.accept("{");
        if (!braced && count > 1) lexer.failExpecting("'{'");
        for (unsigned i = 0; i < count; ++i) {
            if (i > 0) comma();
            read(i);
        }
        if (braced) lexer.expect("}");
    }

    void comma() { lexer.expect(","); }

    // Emits the form of that spelling, which must exist, and returns its result: the first of the rows.
    RowIndex emit(const std::string& form, const decltype(Instruction::rows)& rows);

    // An operation fills one row for a narrow type. This carries the value on into the second row of a wide register.
    void extend(const Register& target, Type written);

    Lexer& lexer;
    KernelBuilder& builder;

private:
    Register checked(std::string_view name, const std::optional<Register>& found, Type type, Width width) const;

    std::string_view spelling;
    std::vector<std::string_view> parts;  // the opcode, then the modifiers with their dots
};

}  // namespace softcuda
