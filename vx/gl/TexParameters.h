#pragma once

#include <GL/glew.h>

#include <vector>

namespace vx::gl {

// Texture parameters, in the order in which they are to be set.
class TexParameters {
public:
    struct Param {
        Param(GLenum pname, int value) : pname(pname), intValue(value) {}

        GLenum pname;
        float floatValue = 0;
        int intValue;
        bool isInt = true;
    };

    void add(GLenum pname, int value) { params.emplace_back(pname, value); }

    // Sets them on the 2-D texture that is bound. The first that OpenGL rejects throws, and the rest are not set.
    void apply() const;

private:
    std::vector<Param> params;
};

}  // namespace vx::gl
