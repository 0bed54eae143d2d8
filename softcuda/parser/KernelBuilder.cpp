#include "softcuda/parser/KernelBuilder.h"

#include <charconv>

namespace softcuda {
namespace {

constexpr size_t kMaxScopeDepth = 64;

// "%r12" is number 12 of "%r". A name without a plain number at its end has none.
std::pair<std::string_view, std::optional<size_t>> splitNumber(std::string_view name) {
    const size_t start = name.find_last_not_of("0123456789") + 1;
    const std::string_view digits = name.substr(start);
    size_t number = 0;
    const bool parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    if (!parsed || (digits.size() > 1 && digits[0] == '0')) return {name, std::nullopt};
    return {name.substr(0, start), number};
}

}  // namespace

KernelBuilder::KernelBuilder(const Lexer& lexer, const Variables& moduleVariables)
    : lexer(lexer), moduleVariables(moduleVariables), scopes(1) {}

void KernelBuilder::openScope() {
    if (scopes.size() > kMaxScopeDepth) lexer.fail("the braces are nested too deeply");
    scopes.emplace_back();
}

// A branch may aim at a label further down, also in a scope further out, so it waits for its scope's end.
void KernelBuilder::closeScope() {
    const Scope closed = std::move(scopes.back());
    scopes.pop_back();
    for (const auto& [label, position] : closed.branches) {
        if (const auto found = closed.labels.find(label); found != closed.labels.end()) {
            kernel.code[position].immediate = found->second;
        } else if (isInBody()) {
            scopes.back().branches.emplace(label, position);
        } else {
            lexer.fail("the kernel has no label " + quoted(label));
        }
    }
}

void KernelBuilder::declareRegisters(std::string_view name, Type type, std::optional<size_t> count) {
    Scope& scope = scopes.back();
    requireNew(count ? scope.ranges.emplace(name, RegisterRange{type, *count}).second
                     : scope.registers.emplace(name, newRegister(type)).second,
               name);
}

void KernelBuilder::declare(Variable variable) {
    if (variable.space == Space::Local) variable.address = variable.place(lexer, kernel.localBytes);
    if (variable.space == Space::Param) {
        variable.address = variable.place(lexer, kernel.parameterBytes);
        kernel.parameters.push_back({*variable.address, variable.size});
    }
    requireNew(scopes.back().variables.emplace(variable.name, variable).second, variable.name);
}

void KernelBuilder::defineLabel(std::string_view name) {
    requireNew(scopes.back().labels.emplace(name, kernel.code.size()).second, name);
}

// A register of a range gets its row when it is first used, since compilers declare many that they never use.
std::optional<Register> KernelBuilder::findRegister(std::string_view name) {
    const auto [stem, number] = splitNumber(name);
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
        if (const auto known = scope->registers.find(name); known != scope->registers.end()) return known->second;
        const auto range = scope->ranges.find(stem);
        if (number && range != scope->ranges.end() && *number < range->second.count) {
            return scope->registers.emplace(name, newRegister(range->second.type)).first->second;
        }
    }
    return std::nullopt;
}

std::optional<KernelBuilder::Location> KernelBuilder::findVariable(std::string_view name) {
    if (const auto found = moduleVariables.find(name); found != moduleVariables.end()) {
        scopes.front().variables.insert(*found);
    }
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
        const auto found = scope->variables.find(name);
        if (found != scope->variables.end()) return Location{found->second.space, addressOf(found->second)};
    }
    return std::nullopt;
}

// A kernel's shared memory holds only the variables that it uses. What the launch adds comes behind them all, so its
// address is known only at the end.
RowIndex KernelBuilder::addressOf(Variable& variable) {
    if (variable.size == 0) {
        if (!dynamicShared) dynamicSharedRow = temporary();
        if (!dynamicShared || dynamicShared->alignment < variable.alignment) dynamicShared = variable;
        return dynamicSharedRow;
    }
    if (!variable.address) variable.address = variable.place(lexer, kernel.sharedBytes);
    return literal(*variable.address);
}

RowIndex KernelBuilder::literal(uint64_t bits) {
    const auto [entry, isNew] = literalRows.emplace(bits, 0);
    if (isNew) {
        entry->second = temporary();
        kernel.literals[entry->second] = bits;
    }
    return entry->second;
}

void KernelBuilder::emitBranch(Flow flow, RowIndex predicate, std::string_view label) {
    scopes.back().branches.emplace(label, kernel.code.size());
    emit({nullptr, {predicate}, flow});
}

Kernel KernelBuilder::finish() {
    emit({nullptr, {}, Flow::Exit});
    if (dynamicShared) kernel.literals[dynamicSharedRow] = dynamicShared->place(lexer, kernel.sharedBytes);
    return std::move(kernel);
}

RowIndex KernelBuilder::newRows(size_t count) {
    if (!fits(kernel.rowCount, count, kMaxRows)) lexer.fail("the kernel needs too many registers");
    kernel.rowCount += count;
    return static_cast<RowIndex>(kernel.rowCount - count);
}

Register KernelBuilder::newRegister(Type type) {
    return {newRows(type.bits == 64 ? 2 : 1), type};
}

void KernelBuilder::requireNew(bool isNew, std::string_view name) const {
    if (!isNew) lexer.fail(quoted(name) + " is defined twice");
}

}  // namespace softcuda
