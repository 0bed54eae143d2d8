#include "host/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>

#include "host/Failure.h"
#include "host/XErrors.h"

namespace host {
namespace {

constexpr int kOldestES = 3;

// Above this, some versions of SDL refuse the window and others silently cut it down.
constexpr int kLongestSide = 16384;

Failure noContext(const std::string& reason) {
    return {kCannotStart, "no OpenGL context as the descriptor asks: " + reason};
}

bool hasDisplay() {
#ifdef _WIN32
    return true;
#else
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
#endif
}

// The descriptor's OpenGL and OpenGL ES versions in its order, or else the driver's default.
std::vector<zbf::ApiDefinition> acceptableApis(const zbf::Graphics& graphics) {
    std::vector<zbf::ApiDefinition> apis;
    for (zbf::ApiDefinition api : graphics.versions()) {
        if (api.type() == zbf::ApiType::ES && api.major() <= 0) api.setMajor(kOldestES);
        api.setMinor(std::max(api.minor(), 0));
        if (api.type() == zbf::ApiType::GL || api.type() == zbf::ApiType::ES) apis.push_back(api);
    }
    if (apis.empty()) apis.emplace_back();
    return apis;
}

void requestApi(const zbf::ApiDefinition& api) {
    const bool hasCoreProfile = std::pair(api.major(), api.minor()) >= std::pair(3, 2);
    if (api.type() == zbf::ApiType::ES) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    } else if (hasCoreProfile) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    }
    if (api.major() <= 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, api.major());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api.minor());
}

void requestFramebuffer(const zbf::Config& config) {
    // Sizes that are not exact are minimums, and the default of 5-6-5 would show bands in the sky.
    const int fewestColorBits = config.exact() ? 0 : 8;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, std::max(config.redSize(), fewestColorBits));
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, std::max(config.greenSize(), fewestColorBits));
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, std::max(config.blueSize(), fewestColorBits));
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, std::max(config.alphaSize(), 0));
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, std::max(config.stencilSize(), 0));
    if (config.depthSize() >= 0) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, config.depthSize());
    if (config.samples() > 1) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config.samples());
    }
}

bool takesScreenSize(const zbf::Environment& env) {
    return env.graphics().fullscreen() && std::min(env.width(), env.height()) == 0;
}

SDL_Window* createWindow(const zbf::Environment& env) {
    SDL_Rect area = {0, 0, env.width(), env.height()};
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (takesScreenSize(env)) {
        if (SDL_GetDisplayBounds(0, &area) != 0) return nullptr;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (env.graphics().fullscreen()) {
        flags |= SDL_WINDOW_FULLSCREEN;
    }
    return SDL_CreateWindow("seaswell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags);
}

std::string currentRenderer() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

Window::Window(const zbf::Environment& env, bool keepFrames) : keepFrames(keepFrames) {
    if (std::max(env.width(), env.height()) > kLongestSide)
        throw noContext("a side of the window is above " + std::to_string(kLongestSide));

    SDL_SetMainReady();
    catchXErrors();
    // A display that is named may still be out of reach.
    const bool onDisplay = hasDisplay() && SDL_VideoInit(nullptr) == 0;
    if (onDisplay || SDL_VideoInit("offscreen") == 0) {
        for (const zbf::ApiDefinition& candidate : acceptableApis(env.graphics())) {
            api = candidate;
            if (createContext(env)) return;
        }
    }
    throw noContext(SDL_GetError());
}

// SDL itself stays up until the program ends: OpenGL drivers do not expect to be unloaded.
Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

bool Window::createContext(const zbf::Environment& env) {
    SDL_GL_ResetAttributes();
    requestApi(api);
    requestFramebuffer(env.graphics().config());
    if (SDL_GL_LoadLibrary(nullptr) != 0) return false;

    window = createWindow(env);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        // On X, SDL chooses between GLX and EGL as it loads the library, and the next version may need the other.
        // Offscreen there is only EGL, so the driver is spared the unloading.
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0) SDL_GL_UnloadLibrary();
        SDL_SetError("%s", reason.c_str());
        return false;
    }
    renderer = currentRenderer();
    SDL_GL_SetSwapInterval(env.graphics().config().vsync() ? 1 : 0);
    SDL_GL_GetDrawableSize(window, &frame.width, &frame.height);
    SDL_GL_MakeCurrent(window, nullptr);
    return true;
}

// The module writes its shaders for the last version in the list, and fills a view of the size that it is told.
void Window::describe(zbf::Environment& env) const {
    env.graphics().versions().assign(api.major() > 0 ? 1 : 0, api);
    if (std::min(env.width(), env.height()) <= 0 && !takesScreenSize(env)) return;
    env.setWidth(frame.width);
    env.setHeight(frame.height);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window, context);
}

void Window::leaveThread() {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_TLSCleanup();  // SDL does this by itself only for the threads that it has started
}

void Window::swapBuffers() {
    if (keepFrames) readFrame();
    SDL_GL_SwapWindow(window);
    ++frames;
}

// Which frame is the last shows only afterwards, and by then its buffer is undefined.
void Window::readFrame() {
    const auto readPixels = reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
    if (!readPixels) return;
    frame.pixels.resize(size_t{4} * frame.width * frame.height);
    readPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
}

bool Window::closeRequested() {
    bool requested = false;
    for (SDL_Event event; SDL_PollEvent(&event);) requested |= event.type == SDL_QUIT;
    return requested;
}

}  // namespace host
