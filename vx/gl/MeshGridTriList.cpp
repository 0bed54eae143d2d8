#include "vx/gl/MeshGridTriList.h"

#include "vx/gl/GLException.h"

namespace vx::gl {
namespace {

constexpr uint32_t kCells = 1024;
constexpr uint32_t kPoints = kCells + 1;
constexpr uint32_t kIndicesPerCell = 6;

float coordinate(uint32_t point) {
    return static_cast<float>(point) / kCells - 0.5f;
}

}  // namespace

void MeshGridTriList::create() {
    vertices.reserve(kPoints * kPoints * kComponents);
    for (uint32_t row = 0; row < kPoints; ++row) {
        for (uint32_t column = 0; column < kPoints; ++column) {
            vertices.insert(vertices.end(), {coordinate(column), 0, coordinate(row), 1});
        }
    }

    indices.reserve(kCells * kCells * kIndicesPerCell);
    for (uint32_t row = 0; row < kCells; ++row) {
        for (uint32_t column = 0; column < kCells; ++column) {
            const uint32_t corner = row * kPoints + column;
            const uint32_t nextRow = corner + kPoints;
            indices.insert(indices.end(), {corner, nextRow + 1, nextRow, corner, corner + 1, nextRow + 1});
        }
    }
    upload();
}

void MeshGridTriList::draw(GLenum mode) {
    bindVertexArray(vao);
    if (mode == GL_TRIANGLES) glDrawElements(GL_TRIANGLES, drawCount, GL_UNSIGNED_INT, nullptr);
    VX_CHECK_GL();
    bindVertexArray(0);
}

}  // namespace vx::gl
