#pragma once

#include <atomic>
#include <string>

#include "frameworks/zbfkit/HostServices.h"
#include "frameworks/zbfkit/schemas/Environment.h"
#include "host/Screenshot.h"

struct SDL_Window;

namespace host {

// The OpenGL context that a descriptor asks for: in a window where there is a display, and offscreen elsewhere.
// The main thread makes it and handles its events; the test's thread makes it current and draws.
class Window final : public HostContext {
public:
    // No such context is a Failure. With `keepFrames`, each frame is read back before it is presented.
    Window(const zbf::Environment& env, bool keepFrames);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Puts the version and the size that were granted in the place of those that were asked for.
    void describe(zbf::Environment& env) const;
    const std::string& rendererName() const { return renderer; }

    void makeCurrent() override;
    void swapBuffers() override;
    // The last call of the test's thread.
    void leaveThread();

    // Handles the pending events, and tells whether one of them asks to close the window.
    bool closeRequested();
    unsigned framesPresented() const { return frames; }
    // Only once the test's thread has ended.
    const Frame& lastFrame() const { return frame; }

private:
    bool createContext(const zbf::Environment& env);
    void readFrame();

    zbf::ApiDefinition api;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string renderer;
    bool keepFrames;
    Frame frame;
    std::atomic<unsigned> frames = 0;
};

}  // namespace host
