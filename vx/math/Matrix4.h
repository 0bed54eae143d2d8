#pragma once

#include <cmath>

#include "vx/math/Vector4.h"

// A 4 x 4 matrix in OpenGL's order: element 4c + r is row r of column c. In a product the left operand acts first,
// so world to clip space is view * projection, and v * M here is M * v in a shader.
struct Matrix4 {
    Matrix4() = default;
    Matrix4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8, float m9,
            float m10, float m11, float m12, float m13, float m14, float m15)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

    float& operator[](int i) { return m[i]; }
    const float& operator[](int i) const { return m[i]; }
    const float* data() const { return m; }

    // Angles are in degrees. Depth runs from 0 to 1 with `zeroToOne`, and otherwise from -1 to 1.
    static Matrix4 perspective(float fovy, float aspect, float near, float far, bool zeroToOne);
    static Matrix4 rotateX(float degrees);
    static Matrix4 scale(float x, float y, float z) { return {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}; }
    static Matrix4 translate(float x, float y, float z) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}; }
    static Matrix4 lookAt(const Vector4& eye, const Vector4& target, const Vector4& up);

    // The signed determinant of what is left without the row and the column of element `k`.
    float cofactor(int k) const;

    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

inline Vector4 operator*(const Vector4& v, const Matrix4& m) {
    Vector4 result;
    for (int j = 0; j < 4; ++j) result[j] = v.x * m[j] + v.y * m[4 + j] + v.z * m[8 + j] + v.w * m[12 + j];
    return result;
}

inline Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 result;
    for (int i = 0; i < 16; i += 4) {
        const Vector4 column = Vector4(a[i], a[i + 1], a[i + 2], a[i + 3]) * b;
        for (int j = 0; j < 4; ++j) result[i + j] = column[j];
    }
    return result;
}

inline Matrix4 Matrix4::perspective(float fovy, float aspect, float near, float far, bool zeroToOne) {
    const float f = 1 / std::tan(radians(fovy * 0.5f));
    const float depthScale = (zeroToOne ? far : near + far) / (near - far);
    const float depthOffset = (zeroToOne ? near * far : 2 * near * far) / (near - far);
    return {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, depthScale, -1, 0, 0, depthOffset, 0};
}

inline Matrix4 Matrix4::rotateX(float degrees) {
    const float c = std::cos(radians(degrees));
    const float s = std::sin(radians(degrees));
    return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
}

inline Matrix4 Matrix4::lookAt(const Vector4& eye, const Vector4& target, const Vector4& up) {
    Vector4 f = target - eye;
    f.normalize();
    Vector4 s = cross(f, up);
    s.normalize();
    const Vector4 u = cross(s, f);
    return {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0, -dot(s, eye), -dot(u, eye), -dot(eye, -f), 1};
}

inline float Matrix4::cofactor(int k) const {
    float block[9] = {};
    for (int j = 0, used = 0; j < 16; ++j) {
        if (j / 4 != k / 4 && j % 4 != k % 4) block[used++] = m[j];
    }
    const auto [a, b, c, d, e, f, g, h, i] = block;
    const float value = a * e * i + b * f * g + c * d * h - g * e * c - h * f * a - i * d * b;
    return (k / 4 + k % 4) % 2 == 0 ? value : -value;
}

inline float determinant(const Matrix4& m) {
    return m[15] * m.cofactor(15) + m[11] * m.cofactor(11) + m[7] * m.cofactor(7) + m[3] * m.cofactor(3);
}

inline Matrix4 transpose(const Matrix4& m) {
    Matrix4 result;
    for (int k = 0; k < 16; ++k) result[k] = m[4 * (k % 4) + k / 4];
    return result;
}

// A singular matrix comes back as it is.
inline Matrix4 inverse(const Matrix4& m) {
    const float det = determinant(m);
    if (det == 0) return m;

    const float factor = 1 / det;
    const Matrix4 transposed = transpose(m);
    Matrix4 result;
    for (int k = 0; k < 16; ++k) result[k] = transposed.cofactor(k) * factor;
    return result;
}
