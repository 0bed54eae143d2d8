// The operations of Stream that involve OpenGL.

#include <cstring>

#include "vx/cu/Stream.h"
#include "vx/gl/GLException.h"
#include "vx/gl/Glew.h"
#include "vx/gl/ImageFormats.h"
#include "vx/gl/PackedRows.h"

namespace vx::cu {
namespace {

size_t boundTextureSize(GLenum dimension) {
    GLint size = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, dimension, &size);
    return size;
}

template <class Transfer>
CUresult withBoundTexture(const Image2D& image, Transfer transfer) {
    VX_CHECK_GL();
    const gl::PackedRows packedRows;
    glBindTexture(GL_TEXTURE_2D, image.glObject);
    transfer(gl::ImageFormats::glPixelFormat(image.format), gl::ImageFormats::glPixelType(image.format));
    glBindTexture(GL_TEXTURE_2D, 0);
    VX_CHECK_GL();
    return CUDA_SUCCESS;
}

template <class Transfer>
CUresult withMappedBuffer(const Buffer& buffer, GLbitfield access, Transfer transfer) {
    gl::ensureGlew();
    VX_CHECK_GL();  // an older error must not throw while the buffer is mapped
    glBindBuffer(GL_ARRAY_BUFFER, buffer.glObject);
    void* mapping = glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(buffer.size), access);
    VX_CHECK_GL();
    if (mapping) {
        transfer(mapping);
        glUnmapBuffer(GL_ARRAY_BUFFER);
        VX_CHECK_GL();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    VX_CHECK_GL();
    if (!mapping) VX_THROW("GL_MAP_FAILURE");
    return CUDA_SUCCESS;
}

}  // namespace

CUresult Stream::enqueueWrite(Image2D* image, bool async) {
    if (!image->isGLShared()) VX_CHECK_CU(image->hasGLObject() ? writeImageFromGL(image, async) : write(image, async));
    return CUDA_SUCCESS;
}

CUresult Stream::enqueueRead(Image2D* image, bool async) {
    if (!image->isGLShared()) VX_CHECK_CU(image->hasGLObject() ? readImageToGL(image, async) : read(image, async));
    return CUDA_SUCCESS;
}

CUresult Stream::enqueueWrite(Buffer* buffer, bool async) {
    if (!buffer->isGLShared())
        VX_CHECK_CU(buffer->hasGLObject() ? writeBufferFromGL(buffer, async) : write(buffer, async));
    return CUDA_SUCCESS;
}

CUresult Stream::enqueueRead(Buffer* buffer, bool async) {
    if (!buffer->isGLShared()) VX_CHECK_CU(buffer->hasGLObject() ? readBufferToGL(buffer, async) : read(buffer, async));
    return CUDA_SUCCESS;
}

CUresult Stream::writeImageFromGL(Image2D* image, bool async) {
    readGLTexture(image);
    VX_CHECK_CU(write(image, async));
    return CUDA_SUCCESS;
}

CUresult Stream::readImageToGL(Image2D* image, bool async) {
    VX_CHECK_CU(read(image, async));
    return writeGLTexture(image);
}

CUresult Stream::writeBufferFromGL(Buffer* buffer, bool async) {
    readGLBuffer(buffer);
    VX_CHECK_CU(write(buffer, async));
    return CUDA_SUCCESS;
}

CUresult Stream::readBufferToGL(Buffer* buffer, bool async) {
    VX_CHECK_CU(read(buffer, async));
    return writeGLBuffer(buffer);
}

CUresult Stream::readGLTexture(Image2D* image) {
    void* host = requireHost(*image);
    bool fits = false;
    withBoundTexture(*image, [&](GLenum format, GLenum type) {
        // OpenGL writes the whole texture, however little room there is.
        fits = boundTextureSize(GL_TEXTURE_WIDTH) * boundTextureSize(GL_TEXTURE_HEIGHT) <= image->width * image->height;
        if (fits) glGetTexImage(GL_TEXTURE_2D, 0, format, type, host);
    });
    if (!fits) VX_THROW("[Stream] Error: The OpenGL texture is larger than the image.");
    return CUDA_SUCCESS;
}

CUresult Stream::writeGLTexture(Image2D* image) {
    const void* host = requireHost(*image);
    const auto width = static_cast<GLsizei>(image->width);
    const auto height = static_cast<GLsizei>(image->height);
    return withBoundTexture(*image, [&](GLenum format, GLenum type) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, type, host);
    });
}

CUresult Stream::readGLBuffer(Buffer* buffer) {
    void* host = requireHost(*buffer);
    return withMappedBuffer(*buffer, GL_MAP_READ_BIT, [&](void* mapping) { std::memcpy(host, mapping, buffer->size); });
}

CUresult Stream::writeGLBuffer(Buffer* buffer) {
    const void* host = requireHost(*buffer);
    return withMappedBuffer(*buffer, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT,
                            [&](void* mapping) { std::memcpy(mapping, host, buffer->size); });
}

CUresult Stream::acquireGLObject(Memory* object) {
    if (!object->glShared || object->mapped) return CUDA_SUCCESS;
    const CUresult result = cuGraphicsMapResources(1, &object->resource, stream);
    object->mapped = result == CUDA_SUCCESS;
    return result;
}

CUresult Stream::acquireGLObject(Buffer* buffer) {
    if (!buffer->glShared || buffer->mapped) return CUDA_SUCCESS;
    if (const CUresult result = acquireGLObject(static_cast<Memory*>(buffer))) return result;
    size_t size = 0;
    return cuGraphicsResourceGetMappedPointer(&buffer->devicePtr, &size, buffer->resource);
}

CUresult Stream::releaseGLObject(Memory* object) {
    if (!object->glShared || !object->mapped) return CUDA_SUCCESS;
    object->mapped = false;
    return cuGraphicsUnmapResources(1, &object->resource, stream);
}

}  // namespace vx::cu
