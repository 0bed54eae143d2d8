#pragma once

#include <GL/glew.h>

struct SDL_Window;

namespace support {

// A real OpenGL context that needs no display. It is current, with GLEW started, for as long as it lives.
class GLContext {
public:
    enum Api { Desktop, ES };

    explicit GLContext(Api api = Desktop, int width = 64, int height = 64);
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;
    ~GLContext();

private:
    void release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace support
