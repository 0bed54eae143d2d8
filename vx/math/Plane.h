#pragma once

#include "vx/math/Vector4.h"

struct Ray {
    Vector4 origin{0, 0, 0, 1};
    Vector4 direction{0, 1, 0, 0};
};

struct Sphere {
    Vector4 centre;
    float radius;
};

struct Box {
    Vector4 minimum;
    Vector4 maximum;
};

// The plane a x + b y + c z + d w = 0, kept as (a, b, c, d). Its front is the side that its normal points to.
struct Plane : Vector4 {
    enum Side : int { Behind = 0, On = 1, InFront = 2 };

    Plane() = default;
    using Vector4::Vector4;

    Plane(const Vector4& normal, const Vector4& point) : Vector4(normal) {
        normalize();
        w = -value(point);
    }

    // The points run counter-clockwise as seen from the front.
    Plane(const Vector4& p0, const Vector4& p1, const Vector4& p2) : Plane(cross(p1 - p0, p2 - p0), p0) {}

    float value(const Vector4& point) const { return dot(*this, point); }
    Side side(const Vector4& point) const { return compare(value(point), 0); }
    bool isBehindOrOn(const Vector4& point) const { return side(point) != InFront; }

    // Only a ray that runs against the normal hits. The distance is negative when it starts behind the plane.
    bool intersect(const Ray& ray, float* distance = nullptr) const {
        const float approach = value(ray.direction);
        if (approach >= 0) return false;
        if (distance) *distance = -value(ray.origin) / approach;
        return true;
    }

    // A sphere or a box is judged by its hindmost point: one that the plane cuts counts as behind.
    Side side(const Sphere& sphere) const { return compare(value(sphere.centre), sphere.radius); }
    bool isNotBeyond(const Sphere& sphere) const { return side(sphere) != InFront; }

    Side side(const Box& box) const {
        if (side(corner(box.minimum, box.maximum)) == Behind) return Behind;
        return side(corner(box.maximum, box.minimum)) == InFront ? InFront : On;
    }
    bool isNotWhollyInFront(const Box& box) const { return isBehindOrOn(corner(box.minimum, box.maximum)); }

private:
    static Side compare(float value, float limit) {
        if (value > limit) return InFront;
        return value < limit ? Behind : On;
    }

    // Takes each coordinate from `rising` where the plane's value rises along that axis, and otherwise from `falling`.
    Vector4 corner(const Vector4& rising, const Vector4& falling) const {
        Vector4 point = origin;
        for (int axis = 0; axis < 3; ++axis) point[axis] = (*this)[axis] >= 0 ? rising[axis] : falling[axis];
        return point;
    }
};
