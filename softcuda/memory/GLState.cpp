#include "softcuda/memory/GLState.h"

#ifndef _WIN32
#include <GL/glx.h>
#endif

#include "softcuda/DriverError.h"

namespace softcuda::gl {
namespace {

constexpr std::pair<GLenum, GLint> kPackedPixels[] = {
    {GL_PACK_ALIGNMENT, 1},   {GL_PACK_ROW_LENGTH, 0},   {GL_PACK_SKIP_ROWS, 0},   {GL_PACK_SKIP_PIXELS, 0},
    {GL_UNPACK_ALIGNMENT, 1}, {GL_UNPACK_ROW_LENGTH, 0}, {GL_UNPACK_SKIP_ROWS, 0}, {GL_UNPACK_SKIP_PIXELS, 0},
};

GLint current(GLenum setting) {
    GLint value = 0;
    glGetIntegerv(setting, &value);
    return value;
}

}  // namespace

// On Linux the functions dispatch to the current context, also to one that EGL made.
void* functionAddress(const char* name) {
#ifdef _WIN32
    void* address = reinterpret_cast<void*>(wglGetProcAddress(name));
#else
    void* address = reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
#endif
    require(address != nullptr, CUDA_ERROR_INVALID_GRAPHICS_CONTEXT);
    return address;
}

State::State() {
    require(glGetString(GL_VERSION) != nullptr, CUDA_ERROR_INVALID_GRAPHICS_CONTEXT);
}

State::~State() {
    for (auto step = undo.rbegin(); step != undo.rend(); ++step) (*step)();
}

bool State::bindTexture(GLuint texture) {
    // Binding a deleted name would make a new texture of it.
    if (!glIsTexture(texture)) return false;
    undo.emplace_back([before = current(GL_TEXTURE_BINDING_2D)] { glBindTexture(GL_TEXTURE_2D, before); });
    glBindTexture(GL_TEXTURE_2D, texture);
    if (static_cast<GLuint>(current(GL_TEXTURE_BINDING_2D)) == texture) return true;

    glGetError();  // the texture is of another kind, and that error is not the application's
    return false;
}

void State::bindBuffer(GLenum target, GLenum binding, GLuint buffer) {
    const auto bind = SOFTCUDA_GL(PFNGLBINDBUFFERPROC, glBindBuffer);
    undo.emplace_back([=, before = current(binding)] { bind(target, before); });
    bind(target, buffer);
}

void State::bindNewBuffer(GLenum target, GLenum binding) {
    const auto remove = SOFTCUDA_GL(PFNGLDELETEBUFFERSPROC, glDeleteBuffers);
    GLuint buffer = 0;
    SOFTCUDA_GL(PFNGLGENBUFFERSPROC, glGenBuffers)(1, &buffer);
    undo.emplace_back([=] { remove(1, &buffer); });
    bindBuffer(target, binding, buffer);
}

void State::bindNewReadFramebuffer() {
    const auto bind = SOFTCUDA_GL(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer);
    const auto remove = SOFTCUDA_GL(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers);
    GLuint framebuffer = 0;
    SOFTCUDA_GL(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)(1, &framebuffer);
    undo.emplace_back([=, before = current(GL_READ_FRAMEBUFFER_BINDING)] {
        bind(GL_READ_FRAMEBUFFER, before);
        remove(1, &framebuffer);
    });
    bind(GL_READ_FRAMEBUFFER, framebuffer);
}

void State::packPixels() {
    bindBuffer(GL_PIXEL_PACK_BUFFER, GL_PIXEL_PACK_BUFFER_BINDING, 0);
    bindBuffer(GL_PIXEL_UNPACK_BUFFER, GL_PIXEL_UNPACK_BUFFER_BINDING, 0);
    for (const auto& [setting, value] : kPackedPixels) {
        undo.emplace_back([setting = setting, before = current(setting)] { glPixelStorei(setting, before); });
        glPixelStorei(setting, value);
    }
}

}  // namespace softcuda::gl
