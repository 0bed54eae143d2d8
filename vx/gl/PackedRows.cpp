#include "vx/gl/PackedRows.h"

namespace vx::gl {

PackedRows::PackedRows()
    : settings{{
          {GL_PACK_ALIGNMENT, 1},
          {GL_PACK_ROW_LENGTH, 0},
          {GL_PACK_SKIP_ROWS, 0},
          {GL_PACK_SKIP_PIXELS, 0},
          {GL_UNPACK_ALIGNMENT, 1},
          {GL_UNPACK_ROW_LENGTH, 0},
          {GL_UNPACK_SKIP_ROWS, 0},
          {GL_UNPACK_SKIP_PIXELS, 0},
      }} {
    for (Setting& setting : settings) {
        glGetIntegerv(setting.name, &setting.found);
        glPixelStorei(setting.name, setting.packed);
    }
}

PackedRows::~PackedRows() {
    for (const Setting& setting : settings) glPixelStorei(setting.name, setting.found);
}

}  // namespace vx::gl
