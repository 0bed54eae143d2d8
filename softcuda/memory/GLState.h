#pragma once

// OpenGL for the driver's own use, without a loader whose state it would share with the application.

#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>
#include <vector>

namespace softcuda::gl {

// Borrows the current context: what is set through this object is put back when it goes.
class State {
public:
    // Throws DriverError when no context is current.
    State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    // False for a name that is no 2-D texture.
    bool bindTexture(GLuint texture);
    void bindBuffer(GLenum target, GLenum binding, GLuint buffer);

    // Binds a new object, which is deleted at the end.
    void bindNewBuffer(GLenum target, GLenum binding);
    void bindNewReadFramebuffer();

    // Pixels then travel to and from host memory, in packed rows.
    void packPixels();

private:
    std::vector<std::function<void()>> undo;
};

void* functionAddress(const char* name);

// A function beyond OpenGL 1.1. On Windows its address holds for one context only, so it is looked up at each call.
#define SOFTCUDA_GL(Pointer, name) reinterpret_cast<Pointer>(::softcuda::gl::functionAddress(#name))

}  // namespace softcuda::gl
