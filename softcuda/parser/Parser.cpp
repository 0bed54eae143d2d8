#include "softcuda/parser/Parser.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "softcuda/parser/Decoder.h"

namespace softcuda {
namespace {

constexpr int kOldestTarget = 20;
constexpr int kNewestTarget = kCapabilityMajor * 10 + kCapabilityMinor;

class Parser {
public:
    Parser(std::string_view text, uint64_t globalsAddress) : lexer(text), globalsAddress(globalsAddress) {}

    Program readModule() {
        readHeader();
        while (!lexer.atEnd()) readDefinition();
        if (program.kernels.empty()) lexer.failExpecting("a kernel");
        return std::move(program);
    }

private:
    void readHeader() {
        lexer.expect(".version");
        lexer.literal(typeOf<double>());
        lexer.expect(".target");
        readTarget();
        lexer.expect(".address_size");
        lexer.expect("64");
    }

    void readTarget() {
        for (int target = kOldestTarget; target <= kNewestTarget; ++target) {
            if (lexer.accept("sm_" + std::to_string(target))) return;
        }
        lexer.failExpecting("a target up to sm_" + std::to_string(kNewestTarget));
    }

    void readDefinition() {
        if (lexer.accept(".pragma")) return skipPragma();

        // With one module and no linker, it makes no difference who else may see a name.
        for (const char* linkage : {".visible", ".weak", ".extern"}) {
            if (lexer.accept(linkage)) break;
        }
        if (lexer.accept(".entry")) return readKernel();
        const std::optional<Space> space = spaceNamed(lexer.peek());
        if (!space || space == Space::Param || space == Space::Local) lexer.failExpecting("a kernel or a variable");
        lexer.take();
        readModuleVariable(*space);
    }

    void skipPragma() {
        do {
            if (lexer.take().front() != '"') lexer.fail("a pragma must be a string");
        } while (lexer.accept(","));
        lexer.expect(";");
    }

    void readModuleVariable(Space space) {
        Variable variable = Variable::read(lexer, space);
        if (space != Space::Shared) {
            Bytes& image = space == Space::Const ? program.constants : program.globals;
            size_t used = image.size();
            const size_t start = variable.place(lexer, used);
            variable.address = space == Space::Const ? start : globalsAddress + start;
            image.resize(used);
            if (lexer.accept("=")) readInitialiser(variable, &image[start]);
        }
        if (!variables.emplace(variable.name, variable).second) lexer.fail(quoted(variable.name) + " is defined twice");
        lexer.expect(";");
    }

    void readInitialiser(const Variable& variable, std::byte* bytes) {
        const bool isList = lexer.accept("{");
        size_t offset = 0;
        do {
            if (offset == variable.size) lexer.fail(quoted(variable.name) + " has too many values");
            const uint64_t value = lexer.atName() ? readAddressValue(variable.type) : lexer.literal(variable.type);
            std::memcpy(bytes + offset, &value, variable.type.bytes());
            offset += variable.type.bytes();
        } while (isList && lexer.accept(","));
        if (isList) lexer.expect("}");
    }

    // "name" or "generic(name)", with or without a displacement.
    uint64_t readAddressValue(Type type) {
        const bool isGeneric = lexer.accept("generic");
        if (isGeneric) lexer.expect("(");
        const std::string_view name = lexer.name();
        if (isGeneric) lexer.expect(")");

        const auto found = variables.find(name);
        const std::optional<uint64_t> address = found == variables.end() ? std::nullopt : found->second.address;
        if (!address || type.bits != 64) lexer.fail("the address of " + quoted(name) + " cannot stand here");
        return *address + (isGeneric ? windowOf(found->second.space) : 0) + lexer.displacement();
    }

    void readKernel() {
        const std::string name(lexer.name());
        if (program.kernels.count(name) != 0) lexer.fail(quoted(name) + " is defined twice");

        KernelBuilder builder(lexer, variables);
        if (lexer.accept("(") && !lexer.accept(")")) readParameters(builder);
        while (!lexer.accept("{")) readLaunchBound(builder.kernel);
        builder.openScope();
        while (builder.isInBody()) readBodyItem(builder);
        program.kernels[name] = builder.finish();
    }

    void readParameters(KernelBuilder& builder) {
        do {
            lexer.expect(".param");
            builder.declare(Variable::read(lexer, Space::Param));
        } while (lexer.accept(","));
        lexer.expect(")");
    }

    void readLaunchBound(Kernel& kernel) {
        if (lexer.accept(".maxntid")) {
            const Dim3 size = readBlockSize();
            kernel.maxThreads = std::min<uint64_t>(kMaxBlockThreads, size[0] * size[1] * size[2]);
        } else if (lexer.accept(".reqntid")) {
            kernel.requiredBlock = readBlockSize();
        } else if (lexer.accept(".minnctapersm") || lexer.accept(".maxnreg")) {
            lexer.count(std::numeric_limits<uint32_t>::max());
        } else if (lexer.accept(".pragma")) {
            skipPragma();
        } else {
            lexer.failExpecting("'{'");
        }
    }

    Dim3 readBlockSize() {
        Dim3 size = {1, 1, 1};
        size_t axis = 0;
        do {
            size[axis++] = lexer.count(kMaxBlockThreads);
        } while (axis < size.size() && lexer.accept(","));
        return size;
    }

    void readBodyItem(KernelBuilder& builder) {
        if (lexer.accept("{")) return builder.openScope();
        if (lexer.accept("}")) return builder.closeScope();
        if (lexer.accept(".pragma")) return skipPragma();
        if (lexer.accept(".reg")) return readRegisters(builder);

        const std::optional<Space> space = spaceNamed(lexer.peek());
        if (space != Space::Shared && space != Space::Local) return decodeStatement(lexer, builder);
        lexer.take();
        builder.declare(Variable::read(lexer, *space));
        lexer.expect(";");
    }

    void readRegisters(KernelBuilder& builder) {
        const Type type = lexer.type();
        do {
            const std::string_view name = lexer.name();
            std::optional<size_t> count;
            if (lexer.accept("<")) {
                count = lexer.count(KernelBuilder::kMaxRows);
                lexer.expect(">");
            }
            builder.declareRegisters(name, type, count);
        } while (lexer.accept(","));
        lexer.expect(";");
    }

    Lexer lexer;
    const uint64_t globalsAddress;
    Variables variables;
    Program program;
};

}  // namespace

Program parsePtx(std::string_view text, uint64_t globalsAddress) {
    return Parser(text, globalsAddress).readModule();
}

}  // namespace softcuda
