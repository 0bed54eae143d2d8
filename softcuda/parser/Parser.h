#pragma once

#include <string_view>

#include "softcuda/executor/Program.h"
#include "softcuda/parser/Lexer.h"

namespace softcuda {

// Decodes a whole module, whose global variables are going to lie at `globalsAddress`. Throws PtxError for a text
// that is malformed, holds no kernel, or uses anything that the executor lacks.
Program parsePtx(std::string_view text, uint64_t globalsAddress);

}  // namespace softcuda
