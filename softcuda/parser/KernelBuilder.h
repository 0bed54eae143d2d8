#pragma once

#include <map>
#include <optional>
#include <vector>

#include "softcuda/executor/Program.h"
#include "softcuda/parser/Variable.h"

namespace softcuda {

struct Register {
    RowIndex row;
    Type type;
};

// Collects one kernel's code, and gives its names their rows, addresses and positions.
class KernelBuilder {
public:
    // More than any kernel needs, and few enough that the largest block's registers are cheap to allocate.
    static constexpr size_t kMaxRows = 32768;

    struct Location {
        Space space;
        RowIndex address;  // a literal, in that space
    };

    // Faults are reported through the lexer. The outermost scope is open, for the parameters.
    KernelBuilder(const Lexer& lexer, const Variables& moduleVariables);

    void openScope();
    void closeScope();
    bool isInBody() const { return scopes.size() > 1; }

    // With a count, the registers name0, name1 and so on.
    void declareRegisters(std::string_view name, Type type, std::optional<size_t> count);
    void declare(Variable variable);
    void defineLabel(std::string_view name);

    std::optional<Register> findRegister(std::string_view name);
    std::optional<Location> findVariable(std::string_view name);

    // Both are wide enough for any type.
    RowIndex literal(uint64_t bits);
    RowIndex temporary() { return newRows(2); }

    void emit(const Instruction& instruction) { kernel.code.push_back(instruction); }
    void emitBranch(Flow flow, RowIndex predicate, std::string_view label);

    Kernel finish();

    Kernel kernel;

private:
    struct RegisterRange {
        Type type;
        size_t count;
    };

    struct Scope {
        std::map<std::string_view, RegisterRange> ranges;
        std::map<std::string_view, Register> registers;
        Variables variables;
        std::map<std::string_view, size_t> labels;
        std::multimap<std::string_view, size_t> branches;  // those whose label is not known yet
    };

    RowIndex newRows(size_t count);
    Register newRegister(Type type);
    RowIndex addressOf(Variable& variable);
    void requireNew(bool isNew, std::string_view name) const;

    const Lexer& lexer;
    const Variables& moduleVariables;
    std::vector<Scope> scopes;
    std::map<uint64_t, RowIndex> literalRows;
    std::optional<Variable> dynamicShared;
    RowIndex dynamicSharedRow = 0;
};

}  // namespace softcuda
