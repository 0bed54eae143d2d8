#include "vx/gl/ImageFormats.h"

#include "vx/base/Exception.h"

namespace vx::gl::ImageFormats {
namespace {

struct FormatRow {
    ImageFormat format;
    GLenum internalFormat;
    GLenum pixelFormat;
    GLenum pixelType;
    size_t bytesPerPixel;
};

// One row per format; every translation is a lookup in this table.
constexpr FormatRow kFormats[] = {
    {RGBA32F, GL_RGBA32F, GL_RGBA, GL_FLOAT, 16},
    {R32F, GL_R32F, GL_RED, GL_FLOAT, 4},
    {RGBA8, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
    {R8, GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
    {RGBA8I, GL_RGBA8I, GL_RGBA_INTEGER, GL_UNSIGNED_BYTE, 4},
    {R8I, GL_R8I, GL_RED_INTEGER, GL_UNSIGNED_BYTE, 1},
    {RGBA8UI, GL_RGBA8UI, GL_RGBA_INTEGER, GL_UNSIGNED_BYTE, 4},
    {R8UI, GL_R8UI, GL_RED_INTEGER, GL_UNSIGNED_BYTE, 1},
};

// A failure carries the caller's line, which tells which translation it was.
template <class Key>
const FormatRow& rowWith(Key FormatRow::*column, Key key, unsigned line) {
    for (const FormatRow& row : kFormats) {
        if (row.*column == key) return row;
    }
    throw Exception(kUnknownImageFormat, __FILE__, line);
}

}  // namespace

GLenum toGLInternalFormat(ImageFormat format) {
    return rowWith(&FormatRow::format, format, __LINE__).internalFormat;
}

ImageFormat fromGLInternalFormat(GLenum internalFormat) {
    return rowWith(&FormatRow::internalFormat, internalFormat, __LINE__).format;
}

size_t bytesPerPixel(GLenum internalFormat) {
    return rowWith(&FormatRow::internalFormat, internalFormat, __LINE__).bytesPerPixel;
}

GLenum glPixelFormat(GLenum internalFormat) {
    return rowWith(&FormatRow::internalFormat, internalFormat, __LINE__).pixelFormat;
}

GLenum glPixelFormat(ImageFormat format) {
    return glPixelFormat(toGLInternalFormat(format));
}

GLenum glPixelType(GLenum internalFormat) {
    return rowWith(&FormatRow::internalFormat, internalFormat, __LINE__).pixelType;
}

GLenum glPixelType(ImageFormat format) {
    return glPixelType(toGLInternalFormat(format));
}

}  // namespace vx::gl::ImageFormats
