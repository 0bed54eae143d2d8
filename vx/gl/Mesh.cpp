#include "vx/gl/Mesh.h"

#include "vx/gl/GLException.h"

namespace vx::gl {
namespace {

template <class T>
void createBuffer(GLuint& buffer, GLenum target, const std::vector<T>& content) {
    glGenBuffers(1, &buffer);
    VX_CHECK_GL();
    glBindBuffer(target, buffer);
    glBufferData(target, content.size() * sizeof(T), content.data(), GL_STATIC_DRAW);
    VX_CHECK_GL();
    glBindBuffer(target, 0);
    VX_CHECK_GL();
}

}  // namespace

Mesh::~Mesh() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

void Mesh::upload() {
    stride = kComponents * sizeof(float);
    vertexCount = static_cast<int>(vertices.size() / kComponents);
    drawCount = indices.empty() ? vertexCount : static_cast<int>(indices.size());

    createBuffer(vbo, GL_ARRAY_BUFFER, vertices);
    if (!indices.empty()) createBuffer(ibo, GL_ELEMENT_ARRAY_BUFFER, indices);

    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    if (ibo) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glVertexAttribPointer(positionAttrib, kComponents, GL_FLOAT, GL_FALSE, stride, nullptr);
    VX_CHECK_GL();
    glEnableVertexAttribArray(positionAttrib);
    bindVertexArray(0);
}

void Mesh::bindVertexArray(GLuint array) {
    glBindVertexArray(array);
    VX_CHECK_GL();
}

}  // namespace vx::gl
