#pragma once

// The types, constants and prototypes of the CUDA driver API, as far as the bound entry points need them. With these
// the build needs no toolkit; where one is installed, a test compares the two.

#include <cstddef>

#include "drvbind/DriverResults.h"
#include "drvbind/EntryPointList.h"

using CUdevice = int;
using CUdeviceptr = unsigned long long;
using CUsurfObject = unsigned long long;
using CUtexObject = unsigned long long;

using CUarray = struct CUarray_st*;
using CUcontext = struct CUctx_st*;
using CUevent = struct CUevent_st*;
using CUfunction = struct CUfunc_st*;
using CUgraphicsResource = struct CUgraphicsResource_st*;
using CUlinkState = struct CUlinkState_st*;
using CUmipmappedArray = struct CUmipmappedArray_st*;
using CUmodule = struct CUmod_st*;
using CUstream = struct CUstream_st*;
using CUsurfref = struct CUsurfref_st*;
using CUtexref = struct CUtexref_st*;

enum CUdevice_attribute : unsigned {
    CU_DEVICE_ATTRIBUTE_MAX_THREADS_PER_BLOCK = 1,
    CU_DEVICE_ATTRIBUTE_MAX_SHARED_MEMORY_PER_BLOCK = 8,
    CU_DEVICE_ATTRIBUTE_WARP_SIZE = 10,
    CU_DEVICE_ATTRIBUTE_CLOCK_RATE = 13,
    CU_DEVICE_ATTRIBUTE_MULTIPROCESSOR_COUNT = 16,
    CU_DEVICE_ATTRIBUTE_MEMORY_CLOCK_RATE = 36,
};

enum CUarray_format : unsigned {
    CU_AD_FORMAT_UNSIGNED_INT8 = 0x01,
    CU_AD_FORMAT_UNSIGNED_INT16 = 0x02,
    CU_AD_FORMAT_UNSIGNED_INT32 = 0x03,
    CU_AD_FORMAT_SIGNED_INT8 = 0x08,
    CU_AD_FORMAT_SIGNED_INT16 = 0x09,
    CU_AD_FORMAT_SIGNED_INT32 = 0x0a,
    CU_AD_FORMAT_FLOAT = 0x20,
};

enum CUmemorytype : unsigned { CU_MEMORYTYPE_HOST = 1, CU_MEMORYTYPE_DEVICE = 2, CU_MEMORYTYPE_ARRAY = 3 };

enum CUresourcetype : unsigned { CU_RESOURCE_TYPE_ARRAY = 0 };

enum CUaddress_mode : unsigned {
    CU_TR_ADDRESS_MODE_WRAP = 0,
    CU_TR_ADDRESS_MODE_CLAMP = 1,
    CU_TR_ADDRESS_MODE_MIRROR = 2,
    CU_TR_ADDRESS_MODE_BORDER = 3,
};

enum CUfilter_mode : unsigned { CU_TR_FILTER_MODE_POINT = 0, CU_TR_FILTER_MODE_LINEAR = 1 };

enum CUgraphicsRegisterFlags : unsigned {
    CU_GRAPHICS_REGISTER_FLAGS_NONE = 0,
    CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY = 1,
    CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD = 2,
    CU_GRAPHICS_REGISTER_FLAGS_SURFACE_LDST = 4,
    CU_GRAPHICS_REGISTER_FLAGS_TEXTURE_GATHER = 8,
};

enum CUstream_flags : unsigned { CU_STREAM_DEFAULT = 0, CU_STREAM_NON_BLOCKING = 1 };

// The flags of CUDA_TEXTURE_DESC.
constexpr unsigned CU_TRSF_READ_AS_INTEGER = 1;
constexpr unsigned CU_TRSF_NORMALIZED_COORDINATES = 2;

struct CUDA_ARRAY_DESCRIPTOR {
    size_t Width;
    size_t Height;
    CUarray_format Format;
    unsigned NumChannels;
};

struct CUDA_MEMCPY2D {
    size_t srcXInBytes;
    size_t srcY;
    CUmemorytype srcMemoryType;
    const void* srcHost;
    CUdeviceptr srcDevice;
    CUarray srcArray;
    size_t srcPitch;

    size_t dstXInBytes;
    size_t dstY;
    CUmemorytype dstMemoryType;
    void* dstHost;
    CUdeviceptr dstDevice;
    CUarray dstArray;
    size_t dstPitch;

    size_t WidthInBytes;
    size_t Height;
};

struct CUDA_RESOURCE_DESC {
    CUresourcetype resType;
    union {
        int reserved[32];  // first, so that `= {}` clears the whole union
        struct {
            CUarray hArray;
        } array;
    } res;
    unsigned flags;
};

struct CUDA_TEXTURE_DESC {
    CUaddress_mode addressMode[3];
    CUfilter_mode filterMode;
    unsigned flags;
    unsigned maxAnisotropy;
    CUfilter_mode mipmapFilterMode;
    float mipmapLevelBias;
    float minMipmapLevelClamp;
    float maxMipmapLevelClamp;
    float borderColor[4];
    int reserved[12];
};

// What follows only completes prototypes: the system makes no value of these types.
struct CUDA_ARRAY3D_DESCRIPTOR;
struct CUDA_MEMCPY3D;
struct CUDA_MEMCPY3D_PEER;
struct CUDA_RESOURCE_VIEW_DESC;
struct CUdevprop;
struct CUuuid;

struct CUipcEventHandle {
    char reserved[64];
};

struct CUipcMemHandle {
    char reserved[64];
};

enum CUfunc_cache : unsigned;
enum CUfunction_attribute : unsigned;
enum CUGLDeviceList : unsigned;
enum CUjit_option : unsigned;
enum CUjitInputType : unsigned;
enum CUlimit : unsigned;
enum CUpointer_attribute : unsigned;
enum CUsharedconfig : unsigned;

using CUoccupancyB2DSize = size_t (*)(int blockSize);
using CUstreamCallback = void (*)(CUstream stream, CUresult status, void* userData);

// The function type of each entry point, under its name: drvbind::prototype::cuInit is CUresult(unsigned).
namespace drvbind::prototype {
#define DRVBIND_PROTOTYPE(set, use, exports, name, parameters) using name = CUresult parameters;
DRVBIND_ENTRY_POINTS(DRVBIND_PROTOTYPE)
#undef DRVBIND_PROTOTYPE
}  // namespace drvbind::prototype
