#pragma once

#include <GL/glew.h>

#include <array>

namespace vx::gl {

// While it lives, OpenGL reads and writes host images as rows without a gap, whatever their length.
// The pixel-store state belongs to the host, and is put back as it was found.
class PackedRows {
public:
    PackedRows();
    PackedRows(const PackedRows&) = delete;
    PackedRows& operator=(const PackedRows&) = delete;
    ~PackedRows();

private:
    struct Setting {
        GLenum name;
        GLint packed;
        GLint found = 0;
    };

    std::array<Setting, 8> settings;
};

}  // namespace vx::gl
