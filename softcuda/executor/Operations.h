#pragma once

// The operations that are no function of a thread's values alone, and the steps that modifiers add to those that are.

#include "softcuda/executor/Program.h"
#include "softcuda/executor/Type.h"

namespace softcuda {

// rows: the address, then `count` (1, 2 or 4) values. The immediate is added to make the generic address, which must
// lie in the instruction's space.
Operation loadOperation(Type type, unsigned count);
Operation storeOperation(Type type, unsigned count);

// rows: the texture or surface object, x, y, then the values.
constexpr size_t kFirstImageValue = 3;
Operation textureOperation(Type coordinates);

// The immediate is an OutOfRange.
enum class OutOfRange { Trap, Clamp, Ignore };
Operation surfaceStoreOperation(Type type, unsigned count);

// .ftz and .sat: from rows[1] to rows[0].
Operation flushOperation(Type type);
Operation saturateOperation(Type type);

// The immediate is a mode of <cfenv>, which holds on this thread until the next such instruction.
void setRounding(Warp& warp, const Instruction& instruction);

void trap(Warp& warp, const Instruction& instruction);

}  // namespace softcuda
