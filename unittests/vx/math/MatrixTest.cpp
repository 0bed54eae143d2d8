#include <utility>

#include "unittests/vx/math/Near.h"
#include "vx/math/Camera.h"

using support::areNear;
using support::valuesOf;

TEST(Vector4, ComputesOnFourComponents) {
    const Vector4 v(1, 2, 3, 4);
    Vector4 unit = v;
    unit.normalize();
    const float root30 = 5.4772256f;
    const std::pair<Vector4, std::vector<float>> cases[] = {
        {-v, {-1, -2, -3, 4}},
        {v - Vector4(4, 3, 2, 1), {-3, -1, 1, 3}},
        {v / 2, {0.5f, 1, 1.5f, 2}},
        {unit, {1 / root30, 2 / root30, 3 / root30, 4 / root30}},
        {cross(v, {5, 7, 11, 13}), {1, 4, -3, 0}},
        {cross(Vector4::unitX, Vector4::unitY) - Vector4::unitZ, {0, 0, 0, 0}},
    };
    for (const auto& [vector, expected] : cases) EXPECT_THAT(valuesOf(vector), areNear(expected));
}

TEST(Matrix4, LetsTheLeftOperandActFirst) {
    const Vector4 point(1, 0, 2, 1);
    const Matrix4 move = Matrix4::translate(10, 20, 30);
    const Matrix4 stretch = Matrix4::scale(2, 3, 4);
    EXPECT_THAT(valuesOf(point * (move * stretch)), areNear({22, 60, 128, 1}));
    EXPECT_THAT(valuesOf(point * (stretch * move)), areNear({12, 20, 38, 1}));
    EXPECT_THAT(valuesOf(Vector4(1, 3, 2, 1) * Matrix4::rotateX(-90)), areNear({1, 2, -3, 1}));
}

TEST(Matrix4, InvertsAllButSingularMatrices) {
    const Matrix4 dense(3, 2, -1, 4, 2, 1, 5, 7, 1, 5, 2, -6, -1, 2, 1, 2);
    EXPECT_EQ(determinant(dense), -634);
    EXPECT_THAT(valuesOf(dense * inverse(dense)), areNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));

    const Matrix4 singular(1, 2, 3, 4, 2, 4, 6, 8, 1, 1, 1, 1, 0, 1, 0, 1);
    EXPECT_EQ(valuesOf(inverse(singular)), valuesOf(singular));
}

TEST(Camera, ProjectsInBothDepthConventions) {
    const struct {
        bool zeroToOne;
        float m10, m14;
    } cases[] = {{false, -1.000625f, -200.0625f}, {true, -1.000313f, -100.0313f}};
    for (const auto& c : cases) {
        Camera camera;
        camera.setPerspective(60, 16.0f / 9, 100, 320000, c.zeroToOne);
        EXPECT_THAT(valuesOf(camera.projection),
                    areNear({0.974279f, 0, 0, 0, 0, 1.732051f, 0, 0, 0, 0, c.m10, -1, 0, 0, c.m14, 0}));
        EXPECT_THAT((std::vector{camera.left, camera.right, camera.bottom, camera.top, camera.near, camera.far}),
                    areNear({-102.64005f, 102.64005f, -57.73503f, 57.73503f, 100, 320000}));
    }
}

TEST(Camera, LooksFromItsEyeAtItsTarget) {
    Camera camera;
    EXPECT_THAT(valuesOf(camera.position()), areNear({0, 0, 0, 1}));

    camera.lookAt({0, 200, 8000, 1}, {0, 140, 1600, 1}, Vector4::unitY);
    EXPECT_THAT(valuesOf(camera.view), areNear({1, 0, 0, 0, 0, 0.999956f, 0.009375f, 0, 0, -0.009375f, 0.999956f, 0, 0,
                                                -124.9945f, -8001.523f, 1}));
    EXPECT_THAT(valuesOf(camera.position()), areNear({0, 200, 8000, 1}));

    camera.lookAt({1, 2, 3, 1}, {3, 5, 9, 1}, Vector4::unitY);
    EXPECT_THAT(valuesOf(Vector4(3, 5, 9, 1) * camera.view), areNear({0, 0, -7, 1}));
}
