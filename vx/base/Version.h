#pragma once

namespace vx {

// The version of a graphics API, of a driver or of a device's compute capability.
struct Version {
    Version() = default;
    Version(int major, int minor, int patch) : major{major}, minor{minor}, patch{patch} {}

    int major = 0;
    int minor = 0;
    int patch = 0;
};

}  // namespace vx
