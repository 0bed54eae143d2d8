#pragma once

#include <cstddef>

#include "drvbind/DriverApi.h"
#include "vx/base/ImageFormat.h"

// What each ImageFormat is to CUDA. An unknown format is a vx::Exception.
namespace vx::cu::ImageFormats {

size_t bytesPerPixel(ImageFormat format);
CUDA_ARRAY_DESCRIPTOR arrayDescriptor(ImageFormat format, size_t width, size_t height);
// The flags of a plain image's texture object.
unsigned textureFlags(ImageFormat format);

}  // namespace vx::cu::ImageFormats
