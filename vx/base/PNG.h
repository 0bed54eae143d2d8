#pragma once

#include <string>

#include "vx/base/Image.h"

struct png_struct_def;

namespace vx::PNG {

// These derive from nothing, so a handler for std::exception misses them. Damaged data behind a valid signature,
// and a file that cannot be opened or written, are std::runtime_error.
class InvalidPNGFileException {};
class PNGStructException {};
class PNGInfoStructException {};
class UnsupportedPNGPixelFormatException {};
class ImproperImageObjectException {};

// For use in a handler: says what is wrong if the exception in hand is one of the five, and rethrows any other.
std::string describeCurrentException();

// Reads an 8-bit grey, RGB or RGBA picture from below the read path.
Image readPNG(const std::string& relPath, bool flipRows);
void writePNG(Image image, const std::string& path, bool flipRows);

// The stream functions handed to libpng, whose I/O pointer is a std::istream or a std::ostream.
void readCallback(png_struct_def* png, unsigned char* data, size_t length);
void writeCallback(png_struct_def* png, unsigned char* data, size_t length);
void flushCallback(png_struct_def* png);

}  // namespace vx::PNG
