#pragma once

#include "vx/base/BaseRenderer.h"

namespace vx::gl {

// What the OpenGL renderers share. The host's context must be current from construction to destruction.
class GL_BaseRenderer : public BaseRenderer {
public:
    // Starts GLEW, discards pending OpenGL errors and logs what the context is.
    GL_BaseRenderer();

    // The versions that the shaders are built for, so this comes before `init`.
    void setVersions(const Version& gl, const Version& es) override;
    void finish() override;

protected:
    // A size that no viewport can have is a vx::Exception. An empty view is valid, and nothing is drawn in it.
    void setViewSize(int width, int height);
    bool isViewEmpty() const { return viewWidth == 0 || viewHeight == 0; }

    bool isES = false;
    Version glVersion;
    Version esVersion;
    int srcWidth = 0;
    int srcHeight = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    float aspectRatio = 1;  // of the view
    int rotation = 0;
};

}  // namespace vx::gl
