// The instructions that work on registers alone.

#include <algorithm>
#include <cfenv>

#include "softcuda/executor/Forms.h"
#include "softcuda/executor/Operations.h"
#include "softcuda/parser/Decoder.h"

namespace softcuda {
namespace {

constexpr Type kPredicate = typeOf<bool>();

constexpr std::pair<std::string_view, int> kDirectedRoundings[] = {
    {".rz", FE_TOWARDZERO}, {".rm", FE_DOWNWARD}, {".rp", FE_UPWARD}};

// A form, with the modifiers that are carried out as steps before and after it.
class Computation {
public:
    explicit Computation(Statement& statement)
        : statement(statement),
          flushes(statement.take(".ftz")),
          saturates(statement.take(".sat")),
          rounding(takeRounding()),
          form(findForm()),
          width(statement.opcode() == "cvt" ? Statement::Width::OrWider : Statement::Width::Exact) {}

    Type resultType() const { return form.operands[0]; }
    Register readTarget() const { return statement.target(resultType(), width); }

    // Reads the sources, each behind its comma.
    void emitInto(RowIndex result) const {
        KernelBuilder& builder = statement.builder;
        Instruction instruction = {form.operation, {result}};
        for (size_t i = 1; i < form.operands.size(); ++i) instruction.rows[i] = readSource(form.operands[i]);

        if (rounding != FE_TONEAREST) emitRounding(rounding);
        builder.emit(instruction);
        if (rounding != FE_TONEAREST) emitRounding(FE_TONEAREST);
        if (isFlushed(resultType())) builder.emit({flushOperation(resultType()), {result, result}});
        if (saturates) builder.emit({saturateOperation(resultType()), {result, result}});
    }

private:
    int takeRounding() const {
        for (const auto& [modifier, mode] : kDirectedRoundings) {
            if (statement.replace(modifier, ".rn")) return mode;
        }
        return FE_TONEAREST;
    }

    const Form& findForm() const {
        const auto found = allForms().find(statement.remaining());
        if (found == allForms().end()) statement.unsupported();
        const std::vector<Type>& operands = found->second.operands;
        const auto isFloat = [](Type type) { return type.kind == Type::Float; };
        if (saturates && !isFloat(operands[0])) statement.unsupported();
        if (flushes && std::none_of(operands.begin(), operands.end(), isFloat)) statement.unsupported();
        return found->second;
    }

    // A conversion flushes only its single-precision side.
    bool isFlushed(Type type) const {
        return flushes && type.kind == Type::Float && (type.bits == 32 || statement.opcode() != "cvt");
    }

    RowIndex readSource(Type type) const {
        statement.comma();
        const RowIndex row = statement.source(type, width);
        if (!isFlushed(type)) return row;
        const RowIndex flushed = statement.builder.temporary();
        statement.builder.emit({flushOperation(type), {flushed, row}});
        return flushed;
    }

    void emitRounding(int mode) const {
        statement.builder.emit({setRounding, {}, Flow::Next, Space::Generic, static_cast<uint64_t>(mode)});
    }

    Statement& statement;
    const bool flushes;
    const bool saturates;
    const int rounding;
    const Form& form;
    const Statement::Width width;
};

// The type of each piece in "{a, b}" or "{a, b, c, d}", which comes next.
Type pieceType(const Statement& statement, Type whole) {
    Lexer ahead = statement.lexer;
    unsigned count = 1;
    while (!ahead.accept("}") && count <= 4) count += ahead.take() == ",";
    if (whole.kind != Type::Bits || (count != 2 && count != 4) || whole.bits / count < 8) statement.unsupported();
    return {Type::Bits, whole.bits / count};
}

// Both work in 64 bits, whatever the size of the whole.
void decodeUnpack(Statement& statement, Type whole) {
    KernelBuilder& builder = statement.builder;
    const Type piece = pieceType(statement, whole);
    std::vector<RowIndex> targets;
    statement.vector(whole.bits / piece.bits, [&](unsigned) {
        targets.push_back(statement.lexer.accept("_") ? builder.temporary() : statement.target(piece).row);
    });
    statement.comma();
    const RowIndex rest = builder.temporary();
    statement.emit(whole.bits == 64 ? "mov.b64" : "cvt.u64.u32", {rest, statement.source(whole)});
    for (const RowIndex target : targets) {
        statement.emit("mov.b32", {target, rest});
        statement.emit("shr.b64", {rest, rest, builder.literal(piece.bits)});
    }
}

void decodePack(Statement& statement, RowIndex target, Type whole) {
    KernelBuilder& builder = statement.builder;
    const Type piece = pieceType(statement, whole);
    const RowIndex packed = builder.temporary();
    const RowIndex widened = builder.temporary();
    statement.vector(whole.bits / piece.bits, [&](unsigned i) {
        statement.emit("cvt.u64.u32", {widened, statement.source(piece)});
        statement.emit("bfi.b64",
                       {packed, widened, packed, builder.literal(i * piece.bits), builder.literal(piece.bits)});
    });
    statement.emit("mov" + whole.name(), {target, packed});
}

// The operand of mov and cvta, which may be a variable's address.
RowIndex readAddressOrValue(Statement& statement, Type type) {
    const auto location = statement.variable();
    if (!location) return statement.source(type);
    if (type.kind == Type::Float || type.bits < 32) statement.lexer.fail("an address is no " + type.name());
    const uint64_t displacement = statement.lexer.displacement();
    if (displacement == 0) return location->address;
    KernelBuilder& builder = statement.builder;
    return statement.emit("add.u64", {builder.temporary(), location->address, builder.literal(displacement)});
}

}  // namespace

void decodeComputation(Statement& statement) {
    const Computation computation(statement);
    const Register target = computation.readTarget();
    computation.emitInto(target.row);
    statement.extend(target, computation.resultType());
}

// In full it is "setp.lt.and.s32 p|q, a, b, !c": p is (a < b) and not c, and q is the same for the opposite of a < b.
void decodeComparison(Statement& statement) {
    const char* const kCombinations[] = {"and.pred", "or.pred", "xor.pred"};
    const std::optional<size_t> combination = statement.takeOneOf({".and", ".or", ".xor"});
    const Computation comparison(statement);
    KernelBuilder& builder = statement.builder;
    const RowIndex first = comparison.readTarget().row;
    const bool hasSecond = statement.lexer.accept("|");
    if (!hasSecond && !combination) return comparison.emitInto(first);

    const RowIndex second = hasSecond ? comparison.readTarget().row : builder.temporary();
    const RowIndex holds = builder.temporary();
    comparison.emitInto(holds);
    RowIndex other = builder.literal(1);
    if (combination) {
        statement.comma();
        const char* copy = statement.lexer.accept("!") ? "not.pred" : "mov.pred";
        other = statement.emit(copy, {builder.temporary(), statement.source(kPredicate)});
    }
    const char* combine = kCombinations[combination.value_or(0)];
    statement.emit(combine, {first, holds, other});
    statement.emit("not.pred", {holds, holds});
    statement.emit(combine, {second, holds, other});
}

void decodeMove(Statement& statement) {
    const Type type = statement.takeLastType();
    statement.requireAllTaken();
    if (type.bits == 8) statement.unsupported();
    if (statement.lexer.peek() == "{") return decodeUnpack(statement, type);

    const RowIndex target = statement.target(type).row;
    statement.comma();
    if (statement.lexer.peek() == "{") return decodePack(statement, target, type);
    statement.emit("mov" + type.name(), {target, readAddressOrValue(statement, type)});
}

void decodeAddressConversion(Statement& statement) {
    const bool fromGeneric = statement.take(".to");
    const Space space = statement.takeSpace();
    if (space == Space::Generic || !statement.take(".u64")) statement.unsupported();
    statement.requireAllTaken();

    const RowIndex target = statement.target(typeOf<uint64_t>()).row;
    statement.comma();
    const RowIndex address = readAddressOrValue(statement, typeOf<uint64_t>());
    if (space == Space::Global) {
        statement.emit("mov.u64", {target, address});
    } else {
        const uint64_t shift = fromGeneric ? 0 - windowOf(space) : windowOf(space);
        statement.emit("add.u64", {target, address, statement.builder.literal(shift)});
    }
}

}  // namespace softcuda
