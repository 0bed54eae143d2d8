#include "softcuda/memory/Array.h"

#include <algorithm>

#include "softcuda/Device.h"
#include "softcuda/DriverError.h"

namespace softcuda {
namespace {

unsigned channelBytesOf(CUarray_format format) {
    switch (format) {
        case CU_AD_FORMAT_UNSIGNED_INT8:
        case CU_AD_FORMAT_SIGNED_INT8: return 1;
        case CU_AD_FORMAT_UNSIGNED_INT16:
        case CU_AD_FORMAT_SIGNED_INT16: return 2;
        case CU_AD_FORMAT_UNSIGNED_INT32:
        case CU_AD_FORMAT_SIGNED_INT32:
        case CU_AD_FORMAT_FLOAT: return 4;
    }
    throw DriverError{CUDA_ERROR_INVALID_VALUE};
}

}  // namespace

// A height of 0 asks for a one-dimensional array, which is a single row.
Array::Array(const CUDA_ARRAY_DESCRIPTOR& descriptor)
    : width(descriptor.Width),
      height(std::max<size_t>(descriptor.Height, 1)),
      format(descriptor.Format),
      channels(descriptor.NumChannels),
      channelBytes(channelBytesOf(format)) {
    require(channels == 1 || channels == 2 || channels == 4);
    require(width > 0 && width <= kMaxArraySide && height <= kMaxArraySide);
    require(rowBytes() * height <= kMaxAllocationBytes, CUDA_ERROR_OUT_OF_MEMORY);
    bytes.assign(rowBytes() * height, kUnwritten);
}

}  // namespace softcuda
