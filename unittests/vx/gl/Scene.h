#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "unittests/support/Files.h"
#include "unittests/support/GLContext.h"
#include "unittests/support/LogCapture.h"
#include "vx/base/ResourcePaths.h"

namespace support {

struct Pixel {
    uint8_t r, g, b, a;
};

// What a test of the OpenGL layer stands on: a context, the shipped read path and the log.
struct Scene {
    explicit Scene(GLContext::Api api = GLContext::Desktop, int width = 64, int height = 64)
        : context(api, width, height), width(width), height(height) {
        vx::ResourcePaths::instance()->readPath = dataDir();
    }

    // The bottom row comes first.
    std::vector<Pixel> pixels() const {
        std::vector<Pixel> result(width * height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, result.data());
        return result;
    }

    LogCapture log;
    GLContext context;
    int width;
    int height;
};

inline GLint glInteger(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

inline void raiseInvalidEnum() {
    glEnable(0);
}

// The names that the context has given out and `is` (glIsTexture, say) still knows. A fresh context counts from 1.
template <class Is>
std::vector<GLuint> liveNames(Is is) {
    constexpr GLuint kHighestName = 256;
    std::vector<GLuint> names;
    for (GLuint name = 1; name <= kHighestName; ++name) {
        if (is(name)) names.push_back(name);
    }
    return names;
}

inline size_t liveObjectCount() {
    size_t count = 0;
    for (const auto is : {glIsTexture, glIsBuffer, glIsVertexArray, glIsSampler, glIsShader, glIsProgram}) {
        count += liveNames(is).size();
    }
    return count;
}

}  // namespace support
