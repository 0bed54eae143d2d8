#include "vx/math/Plane.h"

#include "unittests/vx/math/Near.h"

using support::areNear;
using support::valuesOf;

namespace {

const Plane kFloor(0, 1, 0, -5);

}  // namespace

TEST(Plane, IsMadeFromANormalOrFromThreePoints) {
    EXPECT_THAT(valuesOf(Plane({0, 2, 0, 0}, {0, 5, 0, 1})), areNear({0, 1, 0, -5}));
    EXPECT_THAT(valuesOf(Plane({0, 5, 0, 1}, {0, 5, 3, 1}, {2, 5, 0, 1})), areNear({0, 1, 0, -5}));
}

TEST(Plane, IsHitOnlyByRaysAgainstItsNormal) {
    constexpr float kUntouched = 99;
    const struct {
        float height, climb;
        bool hits;
        float distance;
    } cases[] = {{10, -1, true, 5},
                 {1, -2, true, -2},
                 {10, 1, false, kUntouched},
                 {1, 1, false, kUntouched},
                 {10, 0, false, kUntouched}};
    for (const auto& c : cases) {
        const Ray ray{{0, c.height, 0, 1}, {0, c.climb, 0, 0}};
        float distance = kUntouched;
        EXPECT_EQ(kFloor.intersect(ray, &distance), c.hits);
        EXPECT_EQ(kFloor.intersect(ray), c.hits);
        EXPECT_EQ(distance, c.distance);
    }
}

TEST(Plane, JudgesPointsAndSpheresByTheirHindmostPoint) {
    for (const auto& [height, side] : {std::pair{6.0f, 2}, {5.0f, 1}, {4.0f, 0}}) {
        const Vector4 point(7, height, 7, 1);
        const Sphere restingOnIt{{7, height + 3, 7, 1}, 3};
        EXPECT_EQ(kFloor.side(point), side);
        EXPECT_EQ(kFloor.side(restingOnIt), side);
        EXPECT_EQ(kFloor.isBehindOrOn(point), side != 2);
        EXPECT_EQ(kFloor.isNotBeyond(restingOnIt), side != 2);
    }
}

TEST(Plane, JudgesBoxesByTheirCorners) {
    const Plane ceiling(0, -1, 0, 5);
    const struct {
        Plane plane;
        float bottom, top;
        int side;
        bool isNotWhollyInFront;
    } cases[] = {{kFloor, 6, 8, 2, false}, {kFloor, 2, 8, 0, true},   {kFloor, 5, 7, 2, true},
                 {kFloor, 5, 5, 1, true},  {ceiling, 2, 4, 2, false}, {ceiling, 2, 8, 0, true}};
    for (const auto& c : cases) {
        const Box box{{-1, c.bottom, -1, 0}, {1, c.top, 1, 0}};
        EXPECT_EQ(c.plane.side(box), c.side) << c.bottom << " to " << c.top;
        EXPECT_EQ(c.plane.isNotWhollyInFront(box), c.isNotWhollyInFront) << c.bottom << " to " << c.top;
    }
}
