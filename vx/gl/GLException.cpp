#include "vx/gl/GLException.h"

#include <utility>

namespace vx::gl {

GLException::GLException(const std::string& errorName, std::string file, int line)
    : Exception("OpenGL error: [" + errorName + "]", std::move(file), line) {}

std::string glErrorName(const GLenum& error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "GL_UNKNOWN_ERROR";
    }
}

void checkGLError(const GLenum& error, const char* file, int line) {
    if (error != GL_NO_ERROR) throw GLException(glErrorName(error), file, line);
}

}  // namespace vx::gl
