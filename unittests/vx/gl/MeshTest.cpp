#include <gmock/gmock.h>

#include "unittests/support/Failure.h"
#include "unittests/vx/gl/Scene.h"
#include "vx/gl/MeshFSQP.h"
#include "vx/gl/MeshGridTriList.h"

using namespace support;
using testing::ElementsAre;

namespace {

template <class T>
std::vector<T> readBuffer(GLenum target, size_t first, size_t count) {
    std::vector<T> values(count);
    glGetBufferSubData(target, first * sizeof(T), count * sizeof(T), values.data());
    return values;
}

}  // namespace

TEST(Mesh, UploadsTheGridRowByRow) {
    const Scene scene;
    vx::gl::MeshGridTriList grid;
    grid.setPositionAttrib(0);
    grid.create();
    glBindVertexArray(liveNames(glIsVertexArray).at(0));

    EXPECT_THAT(readBuffer<float>(GL_ARRAY_BUFFER, 0, 8), ElementsAre(-0.5, 0, -0.5, 1, -0.5 + 1.0 / 1024, 0, -0.5, 1));
    EXPECT_THAT(readBuffer<float>(GL_ARRAY_BUFFER, 4 * 1050624, 4), ElementsAre(0.5, 0, 0.5, 1));
    EXPECT_THAT(readBuffer<int>(GL_ELEMENT_ARRAY_BUFFER, 0, 6), ElementsAre(0, 1026, 1025, 0, 1, 1026));
    EXPECT_THAT(readBuffer<int>(GL_ELEMENT_ARRAY_BUFFER, 6291450, 6),
                ElementsAre(1049598, 1050624, 1050623, 1049598, 1049599, 1050624));
}

TEST(Mesh, NeedsItsAttributeLocation) {
    const Scene scene;
    EXPECT_EQ(failureOf([] { vx::gl::MeshFSQP().create(); }), "OpenGL error: [GL_INVALID_VALUE]");
    EXPECT_EQ(liveObjectCount(), 0u);
}
