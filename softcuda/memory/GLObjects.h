#pragma once

// Moves the contents of buffers and 2-D textures of the current OpenGL context, desktop or ES. Each function leaves
// the context's bindings and pixel-store settings as it found them, and throws DriverError when there is no context.

#include <optional>

#include "softcuda/memory/Array.h"

namespace softcuda::gl {

constexpr unsigned kTexture2D = 0x0de1;

// Nothing for a name that is no such object, has no storage, or has a format that an array cannot hold.
std::optional<size_t> bufferSize(unsigned buffer);
std::optional<CUDA_ARRAY_DESCRIPTOR> textureShape(unsigned texture);

// False when the object is gone, no longer has the size and format of the other side, or cannot be reached.
bool readBuffer(unsigned buffer, Bytes& bytes);
bool writeBuffer(unsigned buffer, const Bytes& bytes);
bool readTexture(unsigned texture, Array& array);
bool writeTexture(unsigned texture, const Array& array);

}  // namespace softcuda::gl
