#pragma once

#include <cmath>

#include "vx/math/Matrix4.h"

// A perspective view of a scene. <windows.h> defines `near` and `far` away, so it must not be included with this.
struct Camera {
    // The arguments are those of Matrix4::perspective.
    void setPerspective(float fovy, float aspect, float near, float far, bool zeroToOne) {
        top = near * std::tan(radians(fovy / 2));
        bottom = -top;
        right = top * aspect;
        left = -right;
        this->near = near;
        this->far = far;
        projection = Matrix4::perspective(fovy, aspect, near, far, zeroToOne);
    }

    void lookAt(const Vector4& eye, const Vector4& target, const Vector4& up) {
        view = Matrix4::lookAt(eye, target, up);
        inverseView = inverse(view);
    }

    Vector4 position() const { return {inverseView[12], inverseView[13], inverseView[14], inverseView[15]}; }

    // The frustum: its extents on the near plane, and the clip distances.
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
    float near = 0;
    float far = 0;

    Matrix4 inverseView;
    Matrix4 view;        // world to eye space
    Matrix4 projection;  // eye to clip space
};
