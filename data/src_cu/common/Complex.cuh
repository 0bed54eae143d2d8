#pragma once

#include "data/src_cu/common/Builtins.cuh"

constexpr float kTwoPi = 6.28318530717958648f;

// Aligned to its size, so that one instruction moves it.
struct alignas(8) Complex {
    float re, im;
};

INLINE Complex operator+(Complex a, Complex b) {
    return {a.re + b.re, a.im + b.im};
}

INLINE Complex operator-(Complex a, Complex b) {
    return {a.re - b.re, a.im - b.im};
}

INLINE Complex operator*(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

INLINE Complex operator*(Complex a, float factor) {
    return {a.re * factor, a.im * factor};
}

INLINE Complex conjugate(Complex a) {
    return {a.re, -a.im};
}

INLINE Complex timesI(Complex a) {
    return {-a.im, a.re};
}
