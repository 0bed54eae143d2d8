#pragma once

#include <GL/glew.h>

#include <string>

#include "vx/base/Exception.h"

namespace vx::gl {

// An error that OpenGL reported.
class GLException : public Exception {
public:
    GLException(const std::string& errorName, std::string file, int line);
};

std::string glErrorName(const GLenum& error);

// Throws GLException unless `error` is GL_NO_ERROR.
void checkGLError(const GLenum& error, const char* file, int line);

}  // namespace vx::gl

// Throws for one pending error, whichever call raised it.
#define VX_CHECK_GL() ::vx::gl::checkGLError(glGetError(), __FILE__, __LINE__)
