#include "vx/gl/Texture2D.h"

#include <utility>
#include <vector>

#include "vx/gl/GLException.h"
#include "vx/gl/ImageFormats.h"
#include "vx/gl/PackedRows.h"

namespace vx::gl {

using namespace ImageFormats;

Texture2D::Texture2D(GLenum internalFormat, TexParameters params, int width, int height)
    : Texture2D(fromGLInternalFormat(internalFormat), std::move(params), width, height) {}

// The object is complete once the private constructor returns, so a failure below still deletes the texture.
Texture2D::Texture2D(ImageFormat format, TexParameters params, int width, int height)
    : Texture2D(format, width, height) {
    this->params = std::move(params);
    glGenTextures(1, &name);
    VX_CHECK_GL();
    Texture2D::bind();
    VX_CHECK_GL();
    this->params.apply();

    const GLenum internalFormat = toGLInternalFormat(format);
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, width, height);
    VX_CHECK_GL();
    const std::vector<unsigned char> zeros(bytesPerPixel(internalFormat) * width * height);
    uploadAndUnbind(zeros.data());
}

Texture2D::~Texture2D() {
    if (name) glDeleteTextures(1, &name);
}

void Texture2D::bind() {
    glBindTexture(GL_TEXTURE_2D, name);
}

void Texture2D::write(const void* source) {
    if (!name || !source) return;
    bind();
    VX_CHECK_GL();
    uploadAndUnbind(source);
}

void Texture2D::read(void* destination) {
    if (!name || !destination) return;
    VX_CHECK_GL();
    bind();
    VX_CHECK_GL();
    const PackedRows packedRows;
    glGetTexImage(GL_TEXTURE_2D, 0, glPixelFormat(imageFormat()), glPixelType(imageFormat()), destination);
    VX_CHECK_GL();
    glBindTexture(GL_TEXTURE_2D, 0);
    VX_CHECK_GL();
}

void Texture2D::uploadAndUnbind(const void* source) {
    const PackedRows packedRows;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height),
                    glPixelFormat(imageFormat()), glPixelType(imageFormat()), source);
    glBindTexture(GL_TEXTURE_2D, 0);
    VX_CHECK_GL();
}

}  // namespace vx::gl
