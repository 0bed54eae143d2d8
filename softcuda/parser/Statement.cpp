#include "softcuda/parser/Statement.h"

#include <algorithm>

#include "softcuda/executor/Forms.h"

namespace softcuda {
namespace {

constexpr std::pair<std::string_view, RowIndex> kRegistersWithAxes[] = {
    {"%tid.", kThreadIdRows}, {"%ntid.", kBlockSizeRows}, {"%ctaid.", kBlockIdRows}, {"%nctaid.", kGridSizeRows}};

std::optional<Register> specialRegister(std::string_view name) {
    if (name == "%laneid") return Register{kLaneIdRow, typeOf<uint32_t>()};
    const size_t axis = std::string_view("xyz").find(name.back());
    name.remove_suffix(1);
    for (const auto& [stem, row] : kRegistersWithAxes) {
        if (name == stem && axis != std::string_view::npos) {
            return Register{static_cast<RowIndex>(row + axis), typeOf<uint32_t>()};
        }
    }
    return std::nullopt;
}

bool suits(Type declared, Type wanted, Statement::Width width) {
    if (declared.kind == Type::Predicate || wanted.kind == Type::Predicate) return declared == wanted;
    const bool anyFloat = declared.kind == Type::Float || wanted.kind == Type::Float;
    if (anyFloat && declared.kind != wanted.kind && declared.kind != Type::Bits && wanted.kind != Type::Bits)
        return false;
    return declared.bits == wanted.bits ||
           (width == Statement::Width::OrWider && !anyFloat && declared.bits > wanted.bits);
}

}  // namespace

Statement::Statement(Lexer& lexer, KernelBuilder& builder, std::string_view spelling)
    : lexer(lexer), builder(builder), spelling(spelling) {
    for (std::string_view rest = spelling; !rest.empty(); rest.remove_prefix(parts.back().size())) {
        parts.push_back(rest.substr(0, rest.find('.', 1)));
    }
}

std::string Statement::remaining() const {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

bool Statement::take(std::string_view modifier) {
    const auto found = std::find(parts.begin(), parts.end(), modifier);
    if (found == parts.end()) return false;
    parts.erase(found);
    return true;
}

std::optional<size_t> Statement::takeOneOf(std::initializer_list<std::string_view> modifiers) {
    for (const std::string_view& modifier : modifiers) {
        if (take(modifier)) return &modifier - modifiers.begin();
    }
    return std::nullopt;
}

bool Statement::replace(std::string_view modifier, std::string_view replacement) {
    const auto found = std::find(parts.begin(), parts.end(), modifier);
    if (found != parts.end()) *found = replacement;
    return found != parts.end();
}

Space Statement::takeSpace() {
    for (const std::string_view part : parts) {
        if (const std::optional<Space> space = spaceNamed(part)) {
            take(part);
            return *space;
        }
    }
    return Space::Generic;
}

unsigned Statement::takeVectorCount() {
    if (take(".v2")) return 2;
    return take(".v4") ? 4 : 1;
}

Type Statement::takeLastType() {
    const std::optional<Type> type = Type::named(parts.back());
    if (!type) unsupported();
    parts.pop_back();
    return *type;
}

void Statement::requireAllTaken() const {
    if (parts.size() > 1) unsupported();
}

void Statement::unsupported() const {
    lexer.fail("the instruction " + quoted(spelling) + " is not supported");
}

Register Statement::target(Type type, Width width) {
    const std::string_view name = lexer.name();
    return checked(name, builder.findRegister(name), type, width);
}

RowIndex Statement::source(Type type, Width width) {
    if (lexer.accept("WARP_SZ")) return builder.literal(kWarpSize);
    if (!lexer.atName()) return builder.literal(lexer.literal(type));
    const std::string_view name = lexer.take();
    const std::optional<Register> special = specialRegister(name);
    return checked(name, special ? special : builder.findRegister(name), type, width).row;
}

Statement::Address Statement::address(Space space) {
    lexer.expect("[");
    const auto location = variable();
    if (location && space != Space::Generic && space != location->space)
        lexer.fail("the variable lies in another space");
    const auto named = location ? std::nullopt : builder.findRegister(lexer.peek());
    const Type type = named && named->type.bits == 32 ? typeOf<uint32_t>() : typeOf<uint64_t>();
    const RowIndex base = location ? location->address : source(type);
    const uint64_t displacement = lexer.displacement();
    lexer.expect("]");

    const uint64_t window = windowOf(location ? location->space : space);
    if (type.bits == 64) return {base, window + displacement};

    // A 32-bit address wraps before it is widened.
    const RowIndex sum = emit("add.u32", {builder.temporary(), base, builder.literal(displacement)});
    return {emit("cvt.u64.u32", {sum, sum}), window};
}

std::optional<KernelBuilder::Location> Statement::variable() {
    if (builder.findRegister(lexer.peek())) return std::nullopt;
    const auto location = builder.findVariable(lexer.peek());
    if (location) lexer.take();
    return location;
}

RowIndex Statement::emit(const std::string& form, const decltype(Instruction::rows)& rows) {
    builder.emit({allForms().at(form).operation, rows});
    return rows[0];
}

void Statement::extend(const Register& target, Type written) {
    if (target.type.bits != 64 || written.bits == 64) return;
    emit(written.kind == Type::Signed ? "cvt.s64.s32" : "cvt.u64.u32", {target.row, target.row});
}

Register Statement::checked(std::string_view name, const std::optional<Register>& found, Type type, Width width) const {
    if (!found) lexer.fail("there is no register " + quoted(name));
    if (!suits(found->type, type, width)) lexer.fail(quoted(name) + " is no " + type.name());
    return *found;
}

}  // namespace softcuda
