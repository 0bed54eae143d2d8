#include "vx/gl/GL_BaseRenderer.h"

#include "vx/base/Exception.h"
#include "vx/base/Log.h"
#include "vx/gl/Glew.h"

namespace vx::gl {
namespace {

// Far more than a context has error flags. A lost context may report an error for ever.
constexpr int kMaxPendingErrors = 64;

void discardErrors() {
    for (int i = 0; i < kMaxPendingErrors; ++i) {
        if (glGetError() == GL_NO_ERROR) return;
    }
}

void logContext() {
    logInfo("");
    logInfo("GL_VENDOR:\t %s", glGetString(GL_VENDOR));
    logInfo("GL_RENDERER:\t %s", glGetString(GL_RENDERER));
    logInfo("GL_VERSION:\t %s", glGetString(GL_VERSION));
    logInfo("GLSL_VERSION:\t %s", glGetString(GL_SHADING_LANGUAGE_VERSION));
    logInfo("");
}

}  // namespace

GL_BaseRenderer::GL_BaseRenderer() {
    startGlew();
    discardErrors();
    logContext();
    isES = isContextES();
}

void GL_BaseRenderer::setVersions(const Version& gl, const Version& es) {
    glVersion = gl;
    esVersion = es;
}

void GL_BaseRenderer::finish() {
    glFinish();
}

void GL_BaseRenderer::setViewSize(int width, int height) {
    // OpenGL would silently cut a larger viewport down, and the picture with it.
    GLint limits[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, limits);
    if (width < 0 || height < 0 || width > limits[0] || height > limits[1]) {
        VX_THROW("[Renderer] Error: Invalid view size " + toString(width) + " x " + toString(height) + ".");
    }
    viewWidth = width;
    viewHeight = height;
    if (!isViewEmpty()) aspectRatio = static_cast<float>(width) / static_cast<float>(height);
}

}  // namespace vx::gl
