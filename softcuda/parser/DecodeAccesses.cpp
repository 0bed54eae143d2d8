// The instructions that reach memory and images.

#include "softcuda/executor/Operations.h"
#include "softcuda/parser/Decoder.h"

namespace softcuda {
namespace {

using Width = Statement::Width;

constexpr unsigned kMaxAccessBytes = 16;

// What an access moves. It is the last thing to be taken from the spelling.
struct Shape {
    explicit Shape(Statement& statement) : count(statement.takeVectorCount()), type(statement.takeLastType()) {
        statement.requireAllTaken();
        if (type.kind == Type::Predicate || count * type.bytes() > kMaxAccessBytes) statement.unsupported();
    }

    unsigned count;
    Type type;
};

void readAddress(Statement& statement, Instruction& instruction) {
    const Statement::Address address = statement.address(instruction.space);
    instruction.rows[0] = address.base;
    instruction.immediate = address.displacement;
}

void readValues(Statement& statement, const Shape& shape, RowIndex* rows) {
    statement.vector(shape.count, [&](unsigned i) { rows[i] = statement.source(shape.type, Width::OrWider); });
}

// "[object, {x, y}]"
void readImagePosition(Statement& statement, Type coordinates, Instruction& instruction) {
    statement.lexer.expect("[");
    instruction.rows[0] = statement.source(typeOf<uint64_t>());
    statement.comma();
    statement.vector(2, [&](unsigned axis) { instruction.rows[1 + axis] = statement.source(coordinates); });
    statement.lexer.expect("]");
}

}  // namespace

// Every access goes straight to memory here, so the hints for caches change nothing.
void decodeLoad(Statement& statement) {
    statement.takeOneOf({".volatile", ".ca", ".cg", ".cs", ".lu", ".cv"});
    const Space space = statement.takeSpace();
    if (space == Space::Global) statement.take(".nc");
    const Shape shape(statement);

    Instruction instruction = {loadOperation(shape.type, shape.count), {}, Flow::Next, space};
    std::vector<Register> targets;
    statement.vector(shape.count, [&](unsigned i) {
        targets.push_back(statement.target(shape.type, Width::OrWider));
        instruction.rows[1 + i] = targets.back().row;
    });
    statement.comma();
    readAddress(statement, instruction);
    statement.builder.emit(instruction);
    for (const Register& target : targets) statement.extend(target, shape.type);
}

void decodeStore(Statement& statement) {
    statement.takeOneOf({".volatile", ".wb", ".cg", ".cs", ".wt"});
    const Space space = statement.takeSpace();
    if (space == Space::Const || space == Space::Param) statement.unsupported();
    const Shape shape(statement);

    Instruction instruction = {storeOperation(shape.type, shape.count), {}, Flow::Next, space};
    readAddress(statement, instruction);
    statement.comma();
    readValues(statement, shape, &instruction.rows[1]);
    statement.builder.emit(instruction);
}

// As on a GPU, the texture object and not the instruction decides whether the channels are floats or integers.
void decodeTexture(Statement& statement) {
    const Type coordinates = statement.takeLastType();
    const bool knownCoordinates = coordinates == typeOf<float>() || coordinates == typeOf<int32_t>();
    if (!knownCoordinates || !statement.take(".2d")) statement.unsupported();
    const Shape shape(statement);
    if (shape.count != 4 || shape.type.bits != 32 || shape.type.kind == Type::Bits) statement.unsupported();

    Instruction instruction = {textureOperation(coordinates)};
    statement.vector(shape.count,
                     [&](unsigned i) { instruction.rows[kFirstImageValue + i] = statement.target(shape.type).row; });
    statement.comma();
    readImagePosition(statement, coordinates, instruction);
    statement.builder.emit(instruction);
}

void decodeSurfaceStore(Statement& statement) {
    const std::optional<size_t> outOfRange = statement.takeOneOf({".trap", ".clamp", ".zero"});  // as in OutOfRange
    if (!outOfRange || !statement.take(".b") || !statement.take(".2d")) statement.unsupported();
    const Shape shape(statement);
    if (shape.type.kind != Type::Bits) statement.unsupported();

    Instruction instruction = {surfaceStoreOperation(shape.type, shape.count)};
    instruction.immediate = *outOfRange;
    readImagePosition(statement, typeOf<int32_t>(), instruction);
    statement.comma();
    readValues(statement, shape, &instruction.rows[kFirstImageValue]);
    statement.builder.emit(instruction);
}

}  // namespace softcuda
