#include "unittests/support/GLContext.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#ifdef _WIN32
#include <windows.h>

#include <GL/wglew.h>
#endif

#include <stdexcept>
#include <string>

namespace support {
namespace {

// Once, and never undone: what Mesa keeps in its globals would count as leaked if it were unloaded.
bool startVideo() {
#ifndef _WIN32
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#endif
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

#ifdef _WIN32
// Wine makes OpenGL ES contexts but does not announce it, so SDL will not ask for one. A desktop context asks instead.
constexpr bool kSdlMakesES = false;

SDL_GLContext replaceWithES(SDL_Window* window, SDL_GLContext desktop) {
    const int attributes[] = {WGL_CONTEXT_PROFILE_MASK_ARB,
                              WGL_CONTEXT_ES_PROFILE_BIT_EXT,
                              WGL_CONTEXT_MAJOR_VERSION_ARB,
                              3,
                              WGL_CONTEXT_MINOR_VERSION_ARB,
                              1,
                              0};
    const auto create =
        reinterpret_cast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(SDL_GL_GetProcAddress("wglCreateContextAttribsARB"));
    const SDL_GLContext es = create(wglGetCurrentDC(), nullptr, attributes);
    SDL_GL_MakeCurrent(window, es);
    SDL_GL_DeleteContext(desktop);
    return es;
}
#else
constexpr bool kSdlMakesES = true;
#endif

}  // namespace

GLContext::GLContext(Api api, int width, int height) {
    static const bool started = startVideo();
    const bool askForES = api == ES && kSdlMakesES;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        askForES ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, askForES ? 3 : 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, askForES ? 1 : 3);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    if (started) window = SDL_CreateWindow("seaswell", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
#ifdef _WIN32
    if (context && api == ES) context = replaceWithES(window, context);
#endif
    if (!context) {
        const std::string reason = SDL_GetError();
        release();
        throw std::runtime_error("no OpenGL context: " + reason);
    }

    glewExperimental = GL_TRUE;
    glewInit();
    while (glGetError() != GL_NO_ERROR) {
    }
}

GLContext::~GLContext() {
    release();
}

void GLContext::release() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
}

}  // namespace support
