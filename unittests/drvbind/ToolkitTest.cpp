// Compares our declarations of the driver API with a CUDA toolkit's. A difference stops this file from compiling.

#include <gtest/gtest.h>

#include "drvbind/DriverApi.h"

#ifdef HAVE_CUDA_TOOLKIT

#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>

// The toolkit has macros of these names.
constexpr unsigned kReadAsInteger = CU_TRSF_READ_AS_INTEGER;
constexpr unsigned kNormalizedCoordinates = CU_TRSF_NORMALIZED_COORDINATES;

// With this, the headers declare every form of an entry point under the symbol that the driver exports.
#define __CUDA_API_VERSION_INTERNAL
namespace toolkit {
#include <cudaGL.h>
#ifndef _WIN32
CUresult cuWGLGetDevice();  // the headers have it on Windows alone
#endif
}  // namespace toolkit

namespace {

// One of our types as the toolkit would write it.
template <class T>
struct Translated {
    using Type = T;
};

template <class T>
using Theirs = typename Translated<T>::Type;

template <class T>
struct Translated<T*> {
    using Type = Theirs<T>*;
};

template <class T>
struct Translated<const T*> {
    using Type = const Theirs<T>*;
};

template <class T, size_t kCount>
struct Translated<T[kCount]> {
    using Type = Theirs<T>[kCount];
};

template <class Result, class... Parameters>
struct Translated<Result(Parameters...)> {
    using Type = Theirs<Result>(Theirs<Parameters>...);
};

#define TRANSLATE(name)             \
    template <>                     \
    struct Translated<name> {       \
        using Type = toolkit::name; \
    }
#define SAME_SIZE(name) \
    TRANSLATE(name);    \
    static_assert(sizeof(name) == sizeof(toolkit::name) && alignof(name) == alignof(toolkit::name))
#define SAME_FIELD(name, field)                                              \
    static_assert(offsetof(name, field) == offsetof(toolkit::name, field) && \
                  std::is_same_v<Theirs<decltype(name{}.field)>, decltype(toolkit::name{}.field)>)
#define SAME_VALUE(name) static_assert(int64_t{name} == int64_t{toolkit::name})

TRANSLATE(CUDA_RESOURCE_VIEW_DESC);
SAME_SIZE(CUresult);
SAME_SIZE(CUdevice_attribute);
SAME_SIZE(CUarray_format);
SAME_SIZE(CUmemorytype);
SAME_SIZE(CUresourcetype);
SAME_SIZE(CUaddress_mode);
SAME_SIZE(CUfilter_mode);
SAME_SIZE(CUDA_ARRAY_DESCRIPTOR);
SAME_SIZE(CUDA_MEMCPY2D);
SAME_SIZE(CUDA_RESOURCE_DESC);
SAME_SIZE(CUDA_TEXTURE_DESC);

SAME_FIELD(CUDA_ARRAY_DESCRIPTOR, Width);
SAME_FIELD(CUDA_ARRAY_DESCRIPTOR, Height);
SAME_FIELD(CUDA_ARRAY_DESCRIPTOR, Format);
SAME_FIELD(CUDA_ARRAY_DESCRIPTOR, NumChannels);
SAME_FIELD(CUDA_MEMCPY2D, srcXInBytes);
SAME_FIELD(CUDA_MEMCPY2D, srcY);
SAME_FIELD(CUDA_MEMCPY2D, srcMemoryType);
SAME_FIELD(CUDA_MEMCPY2D, srcHost);
SAME_FIELD(CUDA_MEMCPY2D, srcDevice);
SAME_FIELD(CUDA_MEMCPY2D, srcArray);
SAME_FIELD(CUDA_MEMCPY2D, srcPitch);
SAME_FIELD(CUDA_MEMCPY2D, dstXInBytes);
SAME_FIELD(CUDA_MEMCPY2D, dstY);
SAME_FIELD(CUDA_MEMCPY2D, dstMemoryType);
SAME_FIELD(CUDA_MEMCPY2D, dstHost);
SAME_FIELD(CUDA_MEMCPY2D, dstDevice);
SAME_FIELD(CUDA_MEMCPY2D, dstArray);
SAME_FIELD(CUDA_MEMCPY2D, dstPitch);
SAME_FIELD(CUDA_MEMCPY2D, WidthInBytes);
SAME_FIELD(CUDA_MEMCPY2D, Height);
SAME_FIELD(CUDA_TEXTURE_DESC, addressMode);
SAME_FIELD(CUDA_TEXTURE_DESC, filterMode);
SAME_FIELD(CUDA_TEXTURE_DESC, flags);
SAME_FIELD(CUDA_TEXTURE_DESC, maxAnisotropy);
SAME_FIELD(CUDA_TEXTURE_DESC, mipmapFilterMode);
SAME_FIELD(CUDA_TEXTURE_DESC, mipmapLevelBias);
SAME_FIELD(CUDA_TEXTURE_DESC, minMipmapLevelClamp);
SAME_FIELD(CUDA_TEXTURE_DESC, maxMipmapLevelClamp);
SAME_FIELD(CUDA_TEXTURE_DESC, borderColor);
SAME_FIELD(CUDA_TEXTURE_DESC, reserved);
SAME_FIELD(CUDA_RESOURCE_DESC, resType);
SAME_FIELD(CUDA_RESOURCE_DESC, res.array.hArray);
SAME_FIELD(CUDA_RESOURCE_DESC, flags);

SAME_VALUE(CU_DEVICE_ATTRIBUTE_MAX_THREADS_PER_BLOCK);
SAME_VALUE(CU_DEVICE_ATTRIBUTE_MAX_SHARED_MEMORY_PER_BLOCK);
SAME_VALUE(CU_DEVICE_ATTRIBUTE_WARP_SIZE);
SAME_VALUE(CU_DEVICE_ATTRIBUTE_CLOCK_RATE);
SAME_VALUE(CU_DEVICE_ATTRIBUTE_MULTIPROCESSOR_COUNT);
SAME_VALUE(CU_DEVICE_ATTRIBUTE_MEMORY_CLOCK_RATE);
SAME_VALUE(CU_AD_FORMAT_UNSIGNED_INT8);
SAME_VALUE(CU_AD_FORMAT_UNSIGNED_INT16);
SAME_VALUE(CU_AD_FORMAT_UNSIGNED_INT32);
SAME_VALUE(CU_AD_FORMAT_SIGNED_INT8);
SAME_VALUE(CU_AD_FORMAT_SIGNED_INT16);
SAME_VALUE(CU_AD_FORMAT_SIGNED_INT32);
SAME_VALUE(CU_AD_FORMAT_FLOAT);
SAME_VALUE(CU_MEMORYTYPE_HOST);
SAME_VALUE(CU_MEMORYTYPE_DEVICE);
SAME_VALUE(CU_MEMORYTYPE_ARRAY);
SAME_VALUE(CU_RESOURCE_TYPE_ARRAY);
SAME_VALUE(CU_TR_ADDRESS_MODE_WRAP);
SAME_VALUE(CU_TR_ADDRESS_MODE_CLAMP);
SAME_VALUE(CU_TR_ADDRESS_MODE_MIRROR);
SAME_VALUE(CU_TR_ADDRESS_MODE_BORDER);
SAME_VALUE(CU_TR_FILTER_MODE_POINT);
SAME_VALUE(CU_TR_FILTER_MODE_LINEAR);
SAME_VALUE(CU_GRAPHICS_REGISTER_FLAGS_NONE);
SAME_VALUE(CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY);
SAME_VALUE(CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD);
SAME_VALUE(CU_GRAPHICS_REGISTER_FLAGS_SURFACE_LDST);
SAME_VALUE(CU_GRAPHICS_REGISTER_FLAGS_TEXTURE_GATHER);
SAME_VALUE(CU_STREAM_DEFAULT);
SAME_VALUE(CU_STREAM_NON_BLOCKING);
static_assert(kReadAsInteger == CU_TRSF_READ_AS_INTEGER && kNormalizedCoordinates == CU_TRSF_NORMALIZED_COORDINATES);

#define SAME_RESULT(name, value) SAME_VALUE(name);
DRVBIND_RESULTS(SAME_RESULT)

#define SAME_PROTOTYPE(set, use, exports, name, parameters)                                                          \
    DRVBIND_IF_USED(                                                                                                 \
        use, static_assert(                                                                                          \
                 std::is_same_v<Theirs<drvbind::prototype::name>, decltype(toolkit::DRVBIND_SYMBOL(exports, name))>, \
                 #name);)
DRVBIND_ENTRY_POINTS(SAME_PROTOTYPE)

// One misspelt name in the required set would have every real driver refused.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#define IS_DECLARED(set, use, exports, name, parameters) \
    static_assert(std::is_function_v<decltype(toolkit::DRVBIND_SYMBOL(exports, name))>);
DRVBIND_ENTRY_POINTS(IS_DECLARED)

}  // namespace

#endif

TEST(DriverApi, MatchesTheToolkitsHeaders) {
#ifndef HAVE_CUDA_TOOLKIT
    GTEST_SKIP() << "no CUDA toolkit is installed";
#endif
}
