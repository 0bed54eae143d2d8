#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace vx::gl {

// Triangles whose vertices are positions (x, y, z, w). A mesh owns its host arrays and its OpenGL objects.
class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    virtual ~Mesh();

    // Builds and uploads the mesh: once, after setPositionAttrib.
    virtual void create() = 0;

    // Draws nothing unless `mode` is GL_TRIANGLES.
    virtual void draw(GLenum mode) = 0;

    void setPositionAttrib(GLint location) { positionAttrib = location; }

protected:
    static constexpr int kComponents = 4;

    // Turns `vertices`, and `indices` if there are any, into the buffers and the vertex array.
    void upload();

    static void bindVertexArray(GLuint array);

    GLint positionAttrib = -1;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    int stride = 0;
    int vertexCount = 0;
    int drawCount = 0;
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace vx::gl
