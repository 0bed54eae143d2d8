#pragma once

#include <cassert>
#include <cmath>

// A point (w = 1) or a direction (w = 0), laid out as OpenGL takes four floats.
struct Vector4 {
    Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    float& operator[](int i) { return this->*component(i); }
    const float& operator[](int i) const { return this->*component(i); }
    const float* data() const { return &x; }

    // Both take in all four components. The zero vector normalises to NaN.
    float length() const;
    void normalize();

    static const Vector4 origin;
    static const Vector4 unitX;
    static const Vector4 unitY;
    static const Vector4 unitZ;

    float x, y, z, w;

private:
    static float Vector4::*component(int i) {
        assert(i >= 0 && i <= 3);
        constexpr float Vector4::*kComponents[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
        return kComponents[i];
    }
};

inline const Vector4 Vector4::origin{0, 0, 0, 1};
inline const Vector4 Vector4::unitX{1, 0, 0, 0};
inline const Vector4 Vector4::unitY{0, 1, 0, 0};
inline const Vector4 Vector4::unitZ{0, 0, 1, 0};

inline Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

// Keeps w, so that a point stays a point.
inline Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, v.w};
}

inline Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}

inline float dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

inline Vector4 cross(const Vector4& a, const Vector4& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0};
}

inline float Vector4::length() const {
    return std::sqrt(dot(*this, *this));
}

inline void Vector4::normalize() {
    const float factor = 1 / length();
    *this = {x * factor, y * factor, z * factor, w * factor};
}

inline float radians(float degrees) {
    constexpr float kRadiansPerDegree = 0.017453292f;
    return degrees * kRadiansPerDegree;
}
