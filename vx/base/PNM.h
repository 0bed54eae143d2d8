#pragma once

#include <string>

namespace vx {

// Writes basePath + ".pgm" for 1 channel, or + ".ppm" for 3 or 4, of which the fourth is dropped. Any other count,
// or a negative size, is std::invalid_argument; a file that cannot be created or written is std::runtime_error.
void writePNM(const std::string& basePath, const unsigned char* data, int width, int height, int channels);

// Values from 0 to 1 fill the range of a byte; others wrap.
void writePNM(const std::string& basePath, const float* values, int width, int height, int channels);

}  // namespace vx
