#pragma once

namespace vx {

// The pixel formats that the CUDA side and the OpenGL side share. The gaps name no format.
enum ImageFormat : int {
    RGBA32F = 1,
    R32F = 3,
    RGBA8 = 5,
    R8 = 6,
    RGBA8I = 8,
    R8I = 9,
    RGBA8UI = 10,
    R8UI = 11,
};

inline constexpr char kUnknownImageFormat[] = "[ImageFormats] Error: Unknown format.";

}  // namespace vx
