#pragma once

#include <GL/glew.h>

namespace vx::gl {

// Resolves the entry points beyond OpenGL 1.1 for the current context; call it before any of them.
// No context, or a missing entry point, is a vx::Exception. Pending OpenGL errors stay pending.
void startGlew();

// The same, unless it has been done: a test that draws nothing has no renderer that would have.
void ensureGlew();

// Throws a vx::Exception that names the first entry point that the module calls and GLEW has not resolved.
void requireEntryPoints();

// Whether the current context is OpenGL ES. No context is a vx::Exception.
bool isContextES();

}  // namespace vx::gl
