#pragma once

#include <cstddef>
#include <vector>

namespace vx {

struct PixelFormat {
    enum Value : int { RGBA8 = 0, RGB8 = 1, GRAY8 = 2, NONE = 3 };
};

// A picture in host memory: 8 bits a channel, rows packed, the first row first.
class Image {
public:
    Image(int width, int height, int format) { init(width, height, format); }

    // Keeps the bytes that still fit. A negative size, or more bytes than an int counts, is std::length_error.
    void init(int width, int height, int format);

    unsigned char* data() { return pixels.empty() ? nullptr : pixels.data(); }
    const unsigned char* data() const { return pixels.empty() ? nullptr : pixels.data(); }
    size_t byteCount() const { return pixels.size(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int format() const { return format_; }

    static int bytesPerPixel(int format);

private:
    int format_ = PixelFormat::NONE;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels;
};

}  // namespace vx
