#pragma once

#include <cstring>

namespace softcuda {

template <class T>
T readAs(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

template <class To, class From>
To bitCast(From value) {
    static_assert(sizeof(To) == sizeof(From));
    return readAs<To>(&value);
}

}  // namespace softcuda
