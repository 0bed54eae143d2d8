#pragma once

// A PTX module as the parser leaves it and the executor runs it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "softcuda/Device.h"
#include "softcuda/memory/Address.h"

namespace softcuda {

// Every operand is a row of a warp's register file, which holds 32 bits for each lane: registers, literals and special
// registers alike. A 64-bit value takes two rows in a row, the lower half first. A predicate is 0 or 1.
using RowIndex = uint16_t;

// The rows that the executor fills. Those with an x, y and z take three.
enum SpecialRow : RowIndex {
    kThreadIdRows = 0,
    kBlockSizeRows = 3,
    kBlockIdRows = 6,
    kGridSizeRows = 9,
    kLaneIdRow = 12,
    kSpecialRowCount
};

class Warp;
struct Instruction;

// Carries out an instruction for the active lanes. A fault is a DriverError.
using Operation = void (*)(Warp& warp, const Instruction& instruction);

enum class Flow : uint8_t { Next, BranchIf, BranchUnless, Barrier, Exit };

struct Instruction {
    Operation operation = nullptr;   // for Flow::Next alone
    std::array<RowIndex, 7> rows{};  // the result and then the sources, unless the operation says otherwise
    Flow flow = Flow::Next;
    Space space = Space::Generic;
    uint64_t immediate = 0;  // a branch's target, an access's offset, or a mode
};

struct Kernel {
    struct Parameter {
        size_t offset;
        size_t size;
    };

    std::vector<Instruction> code;  // ends with Flow::Exit
    std::map<RowIndex, uint64_t> literals;
    size_t rowCount = kSpecialRowCount;

    std::vector<Parameter> parameters;
    size_t parameterBytes = 0;
    size_t sharedBytes = 0;  // without what the launch adds
    size_t localBytes = 0;   // for each thread

    uint64_t maxThreads = kMaxBlockThreads;
    std::optional<Dim3> requiredBlock;
};

struct Program {
    std::map<std::string, Kernel> kernels;
    Bytes constants;
    Bytes globals;
};

}  // namespace softcuda
