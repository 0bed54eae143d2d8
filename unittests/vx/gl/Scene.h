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

}  // namespace support
