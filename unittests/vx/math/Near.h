#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "vx/math/Matrix4.h"

namespace support {

inline std::vector<float> valuesOf(const Vector4& v) {
    return {v[0], v[1], v[2], v[3]};
}

inline std::vector<float> valuesOf(const Matrix4& m) {
    return {m.data(), m.data() + 16};
}

// Matches floats one by one. The tolerance is absolute below 1 and relative above.
inline auto areNear(const std::vector<float>& expected, float tolerance = 2e-6f) {
    std::vector<testing::Matcher<float>> matchers;
    for (const float value : expected) {
        matchers.push_back(testing::FloatNear(value, tolerance * std::fmax(1.0f, std::fabs(value))));
    }
    return testing::ElementsAreArray(matchers);
}

}  // namespace support
