#pragma once

#include "vx/gl/Mesh.h"

namespace vx::gl {

// A flat indexed grid of 1024 x 1024 cells from -0.5 to 0.5 in x and z, counter-clockwise as seen from below.
class MeshGridTriList : public Mesh {
public:
    void create() override;
    void draw(GLenum mode) override;
};

}  // namespace vx::gl
