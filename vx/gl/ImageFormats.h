#pragma once

#include <GL/glew.h>

#include <cstddef>

#include "vx/base/ImageFormat.h"

// Translates between ImageFormat and OpenGL's sized internal formats, and tells how a format's pixels lie in host
// memory. An unknown format is a vx::Exception. A plain int counts as an internal format: cast it to ImageFormat.
namespace vx::gl::ImageFormats {

GLenum toGLInternalFormat(ImageFormat format);
ImageFormat fromGLInternalFormat(GLenum internalFormat);

size_t bytesPerPixel(GLenum internalFormat);
GLenum glPixelFormat(GLenum internalFormat);
GLenum glPixelFormat(ImageFormat format);
GLenum glPixelType(GLenum internalFormat);
GLenum glPixelType(ImageFormat format);

}  // namespace vx::gl::ImageFormats
