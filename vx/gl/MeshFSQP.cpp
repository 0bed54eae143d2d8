#include "vx/gl/MeshFSQP.h"

#include "vx/gl/GLException.h"

namespace vx::gl {

void MeshFSQP::create() {
    constexpr float kCorners[][2] = {{-1, -1}, {1, -1}, {1, 1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (const auto& [x, y] : kCorners) vertices.insert(vertices.end(), {x, y, -1, 1});
    upload();
}

void MeshFSQP::draw(GLenum mode) {
    bindVertexArray(vao);
    if (mode == GL_TRIANGLES) glDrawArrays(GL_TRIANGLES, 0, drawCount);
    VX_CHECK_GL();
    bindVertexArray(0);
}

}  // namespace vx::gl
