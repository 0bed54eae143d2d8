#include "vx/cu/ImageFormats.h"

#include "vx/base/Exception.h"

namespace vx::cu::ImageFormats {
namespace {

struct FormatRow {
    ImageFormat format;
    unsigned bytesPerPixel;
    CUarray_format arrayFormat;
    unsigned channels;
    unsigned textureFlags;
};

constexpr FormatRow kFormats[] = {
    {RGBA32F, 16, CU_AD_FORMAT_FLOAT, 4, 0},
    {R32F, 4, CU_AD_FORMAT_FLOAT, 1, 0},
    {RGBA8, 4, CU_AD_FORMAT_UNSIGNED_INT8, 4, 0},
    {R8, 1, CU_AD_FORMAT_UNSIGNED_INT8, 1, 0},
    {RGBA8I, 4, CU_AD_FORMAT_SIGNED_INT8, 4, 0},
    {R8I, 1, CU_AD_FORMAT_SIGNED_INT8, 1, 0},
    {RGBA8UI, 4, CU_AD_FORMAT_UNSIGNED_INT8, 4, CU_TRSF_READ_AS_INTEGER},
    {R8UI, 1, CU_AD_FORMAT_UNSIGNED_INT8, 1, CU_TRSF_READ_AS_INTEGER},
};

const FormatRow& rowOf(ImageFormat format) {
    for (const FormatRow& row : kFormats) {
        if (row.format == format) return row;
    }
    VX_THROW(kUnknownImageFormat);
}

}  // namespace

size_t bytesPerPixel(ImageFormat format) {
    return rowOf(format).bytesPerPixel;
}

CUDA_ARRAY_DESCRIPTOR arrayDescriptor(ImageFormat format, size_t width, size_t height) {
    const FormatRow& row = rowOf(format);
    return {width, height, row.arrayFormat, row.channels};
}

unsigned textureFlags(ImageFormat format) {
    return rowOf(format).textureFlags;
}

}  // namespace vx::cu::ImageFormats
