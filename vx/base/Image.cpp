#include "vx/base/Image.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vx {

void Image::init(int width, int height, int format) {
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * bytesPerPixel(format);
    if (width < 0 || height < 0 || bytes > INT_MAX) {
        throw std::length_error("[Image] Error: Invalid size " + std::to_string(width) + " x " +
                                std::to_string(height) + ".");
    }
    pixels.resize(bytes);
    format_ = format;
    width_ = width;
    height_ = height;
}

int Image::bytesPerPixel(int format) {
    switch (format) {
        case PixelFormat::RGBA8: return 4;
        case PixelFormat::RGB8: return 3;
        case PixelFormat::NONE: return 0;
        default: return 1;
    }
}

}  // namespace vx
