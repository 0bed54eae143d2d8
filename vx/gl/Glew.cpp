#include "vx/gl/Glew.h"

#include <string>

#include "vx/base/Exception.h"

namespace vx::gl {
namespace {

std::string contextVersion() {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) VX_THROW("[OpenGL] Error: No context is current.");
    return reinterpret_cast<const char*>(version);
}

}  // namespace

void startGlew() {
    contextVersion();

    // The result says little: without a GLX display it is an error although every entry point was resolved.
    glewExperimental = GL_TRUE;
    glewInit();
    requireEntryPoints();
}

void requireEntryPoints() {
#define ENTRY(name) \
    { #name, (name) != nullptr }
    const struct {
        const char* name;
        bool isResolved;
    } entryPoints[] = {
        ENTRY(glActiveTexture),       ENTRY(glAttachShader),
        ENTRY(glBindBuffer),          ENTRY(glBindSampler),
        ENTRY(glBindVertexArray),     ENTRY(glBufferData),
        ENTRY(glCompileShader),       ENTRY(glCreateProgram),
        ENTRY(glCreateShader),        ENTRY(glDeleteBuffers),
        ENTRY(glDeleteProgram),       ENTRY(glDeleteSamplers),
        ENTRY(glDeleteShader),        ENTRY(glDeleteVertexArrays),
        ENTRY(glDetachShader),        ENTRY(glEnableVertexAttribArray),
        ENTRY(glGenBuffers),          ENTRY(glGenSamplers),
        ENTRY(glGenVertexArrays),     ENTRY(glGetAttribLocation),
        ENTRY(glGetProgramInfoLog),   ENTRY(glGetProgramiv),
        ENTRY(glGetShaderInfoLog),    ENTRY(glGetShaderiv),
        ENTRY(glGetUniformLocation),  ENTRY(glLinkProgram),
        ENTRY(glMapBufferRange),      ENTRY(glSamplerParameteri),
        ENTRY(glShaderSource),        ENTRY(glTexStorage2D),
        ENTRY(glUniform1f),           ENTRY(glUniform1fv),
        ENTRY(glUniform1i),           ENTRY(glUniform1iv),
        ENTRY(glUniform1ui),          ENTRY(glUniform1uiv),
        ENTRY(glUniform2fv),          ENTRY(glUniform4fv),
        ENTRY(glUniformMatrix4fv),    ENTRY(glUnmapBuffer),
        ENTRY(glUseProgram),          ENTRY(glValidateProgram),
        ENTRY(glVertexAttribPointer),
    };
#undef ENTRY

    for (const auto& [name, isResolved] : entryPoints) {
        if (!isResolved) VX_THROW(std::string("[OpenGL] Error: The driver lacks the entry point ") + name + ".");
    }
}

void ensureGlew() {
    if (!glMapBufferRange) startGlew();
}

bool isContextES() {
    return contextVersion().find("OpenGL ES") != std::string::npos;
}

}  // namespace vx::gl
