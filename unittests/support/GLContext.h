#pragma once

#include <GL/glew.h>

#include <vector>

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

// The names that the context has given out and `is` (glIsTexture, say) still knows. A fresh context counts from 1.
template <class Is>
std::vector<GLuint> liveNames(Is is) {
    constexpr GLuint kHighestName = 1000;
    std::vector<GLuint> names;
    for (GLuint name = 1; name <= kHighestName; ++name) {
        if (is(name)) names.push_back(name);
    }
    return names;
}

inline size_t liveObjectCount() {
    size_t count = 0;
    for (const auto is :
         {glIsTexture, glIsBuffer, glIsVertexArray, glIsSampler, glIsShader, glIsProgram, glIsFramebuffer}) {
        count += liveNames(is).size();
    }
    return count;
}

}  // namespace support
