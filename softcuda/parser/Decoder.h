#pragma once

#include "softcuda/parser/Statement.h"

namespace softcuda {

// Reads a label, or an instruction with its guard and its semicolon, into the kernel.
void decodeStatement(Lexer& lexer, KernelBuilder& builder);

// Each reads the operands of its instructions and emits their steps.
void decodeComputation(Statement& statement);  // any of allForms()
void decodeComparison(Statement& statement);
void decodeMove(Statement& statement);
void decodeAddressConversion(Statement& statement);
void decodeLoad(Statement& statement);
void decodeStore(Statement& statement);
void decodeTexture(Statement& statement);
void decodeSurfaceStore(Statement& statement);

}  // namespace softcuda
