#pragma once

#include "vx/gl/Mesh.h"

namespace vx::gl {

// Two counter-clockwise triangles that cover the near plane of clip space.
class MeshFSQP : public Mesh {
public:
    void create() override;
    void draw(GLenum mode) override;
};

}  // namespace vx::gl
