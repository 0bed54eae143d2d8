#include "vx/cu/Image2D.h"

#include <GL/glew.h>

#include "vx/cu/ImageFormats.h"
#include "vx/cu/RegisteredResources.h"
#include "vx/cu/Stream.h"

namespace vx::cu {

Image2D::Image2D(unsigned flags, ImageFormat format, size_t width, size_t height, void* host, unsigned glObject,
                 bool interop)
    : Memory(flags, width * height * ImageFormats::bytesPerPixel(format), host, glObject, interop),
      format(format),
      width(width),
      height(height) {}

Image2D::Image2D(unsigned flags, ImageFormat format, size_t width, size_t height, void* host, unsigned glObject,
                 Stream* stream, bool interop, bool deviceOnly)
    : Image2D(flags, format, width, height, host, glObject, interop) {
    create(stream, deviceOnly, ImageFormats::textureFlags(format));
}

Image2D::Image2D(ImageFormat format, size_t width, size_t height, void* host, unsigned glObject, Stream* stream,
                 unsigned flags, bool interop)
    : Image2D(flags, format, width, height, host, glObject, interop) {
    create(stream, false, 0);
}

Image2D::~Image2D() noexcept(false) {
    Teardown teardown;
    if (texture) VX_ATTEMPT_CU(teardown, cuTexObjectDestroy(texture));
    if (surface) VX_ATTEMPT_CU(teardown, cuSurfObjectDestroy(surface));
    unregister(teardown);
    if (!glShared && array) VX_ATTEMPT_CU(teardown, cuArrayDestroy(array));
    teardown.finish();
}

void Image2D::create(Stream* stream, bool deviceOnly, unsigned plainTextureFlags) {
    if (glShared) return share(stream);

    const CUDA_ARRAY_DESCRIPTOR arrayDesc = ImageFormats::arrayDescriptor(format, width, height);
    VX_CHECK_CU(cuArrayCreate(&array, &arrayDesc));
    createHandles(plainTextureFlags);
    if (stream && host) VX_CHECK_CU(stream->write(this));
    if (!deviceOnly) allocateMirror();
}

void Image2D::share(Stream* stream) {
    VX_CHECK_CU(cuGraphicsGLRegisterImage(&resource, glObject, GL_TEXTURE_2D, flags));
    whileMapped(stream, [&] {
        VX_CHECK_CU(cuGraphicsSubResourceGetMappedArray(&array, resource, 0, 0));
        createHandles(0);
    });
    if (stream && host) {
        thenRelease(*stream, [&] {
            VX_CHECK_CU(stream->acquireGLObject(this));
            VX_CHECK_CU(stream->writeImage(this));
        });
    }
    registerResource(resource);
}

void Image2D::createHandles(unsigned textureFlags) {
    CUDA_RESOURCE_DESC resourceDesc = {};
    resourceDesc.resType = CU_RESOURCE_TYPE_ARRAY;
    resourceDesc.res.array.hArray = array;
    VX_CHECK_CU(cuSurfObjectCreate(&surface, &resourceDesc));

    CUDA_TEXTURE_DESC textureDesc = {};
    for (CUaddress_mode& mode : textureDesc.addressMode) mode = CU_TR_ADDRESS_MODE_CLAMP;
    textureDesc.filterMode = CU_TR_FILTER_MODE_POINT;
    textureDesc.flags = textureFlags;
    VX_CHECK_CU(cuTexObjectCreate(&texture, &resourceDesc, &textureDesc, nullptr));
}

}  // namespace vx::cu
