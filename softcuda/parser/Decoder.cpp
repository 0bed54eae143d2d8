// The choice of a decoder, and the instructions that steer the flow.

#include "softcuda/parser/Decoder.h"

#include "softcuda/executor/Operations.h"

namespace softcuda {
namespace {

constexpr uint64_t kLastBarrier = 15;

struct Guard {
    RowIndex predicate;
    bool negated;
};

void decodeExit(Statement& statement) {
    statement.take(".uni");
    statement.requireAllTaken();
    statement.builder.emit({nullptr, {}, Flow::Exit});
}

void decodeTrap(Statement& statement) {
    statement.requireAllTaken();
    statement.builder.emit({trap});
}

// Every barrier is for the whole block, so their numbers make no difference.
void decodeBarrier(Statement& statement) {
    if (!statement.take(".sync")) statement.unsupported();
    statement.requireAllTaken();
    statement.lexer.count(kLastBarrier);
    statement.builder.emit({nullptr, {}, Flow::Barrier});
}

constexpr std::pair<std::string_view, void (*)(Statement&)> kDecoders[] = {
    {"setp", decodeComparison}, {"mov", decodeMove},          {"cvta", decodeAddressConversion},
    {"ld", decodeLoad},         {"ldu", decodeLoad},          {"st", decodeStore},
    {"tex", decodeTexture},     {"sust", decodeSurfaceStore}, {"bar", decodeBarrier},
    {"barrier", decodeBarrier}, {"ret", decodeExit},          {"exit", decodeExit},
    {"trap", decodeTrap},
};

void decodeUnguarded(Statement& statement) {
    for (const auto& [opcode, decode] : kDecoders) {
        if (opcode == statement.opcode()) return decode(statement);
    }
    decodeComputation(statement);
}

void decodeBranch(Statement& statement, const Guard& guard) {
    statement.take(".uni");
    statement.requireAllTaken();
    statement.builder.emitBranch(guard.negated ? Flow::BranchUnless : Flow::BranchIf, guard.predicate,
                                 statement.lexer.name());
}

// The other lanes branch around the instruction, so no operation has to know of guards.
void decodeGuarded(Statement& statement, const Guard& guard) {
    std::vector<Instruction>& code = statement.builder.kernel.code;
    const size_t skip = code.size();
    statement.builder.emit({nullptr, {guard.predicate}, guard.negated ? Flow::BranchIf : Flow::BranchUnless});
    decodeUnguarded(statement);
    code[skip].immediate = code.size();
}

std::optional<Guard> readGuard(Lexer& lexer, KernelBuilder& builder) {
    if (!lexer.accept("@")) return std::nullopt;
    const bool negated = lexer.accept("!");
    const std::optional<Register> predicate = builder.findRegister(lexer.name());
    if (!predicate || predicate->type.kind != Type::Predicate) lexer.fail("a guard must be a predicate");
    return Guard{predicate->row, negated};
}

}  // namespace

void decodeStatement(Lexer& lexer, KernelBuilder& builder) {
    const std::optional<Guard> guard = readGuard(lexer, builder);
    const std::string_view word = lexer.name();
    if (!guard && lexer.accept(":")) return builder.defineLabel(word);

    Statement statement(lexer, builder, word);
    if (statement.opcode() == "bra") {
        decodeBranch(statement, guard ? *guard : Guard{builder.literal(1), false});
    } else if (guard) {
        decodeGuarded(statement, *guard);
    } else {
        decodeUnguarded(statement);
    }
    lexer.expect(";");
}

}  // namespace softcuda
