#pragma once

// Every entry point of the driver that is bound, in the order of resolution. A row is
// X(set, use, exports, name, (parameters)), and each function returns a CUresult.
//   set:     its function set, a drvbind::FunctionSet.
//   use:     Used when the system calls it, Idle when it is only bound.
//   exports: the suffix under which a current driver exports this prototype: V1 (none), V2 or V3. With "NotV2" or
//            "NotV3" the driver also has a newer form that takes other arguments, which must never be bound.
// OpenGL's names and enumerators are `unsigned` here, so that no OpenGL header is needed.

// clang-format off
#define DRVBIND_ENTRY_POINTS(X) \
    X(Api30, Used, V1, cuInit, (unsigned)) \
    X(Api30, Used, V1, cuDriverGetVersion, (int*)) \
    X(Api30, Used, V1, cuDeviceGet, (CUdevice*, int)) \
    X(Api30, Used, V1, cuDeviceGetCount, (int*)) \
    X(Api30, Used, V1, cuDeviceGetName, (char*, int, CUdevice)) \
    X(Api30, Used, V1, cuDeviceGetAttribute, (int*, CUdevice_attribute, CUdevice)) \
    X(Api30, Idle, V1, cuDeviceGetProperties, (CUdevprop*, CUdevice)) \
    X(Api30, Used, V1, cuDeviceComputeCapability, (int*, int*, CUdevice)) \
    X(Api30, Idle, V1NotV2, cuCtxGetDevice, (CUdevice*)) \
    X(Api30, Used, V1NotV2, cuCtxSynchronize, ()) \
    X(Api30, Idle, V1, cuCtxAttach, (CUcontext*, unsigned)) \
    X(Api30, Idle, V1, cuCtxDetach, (CUcontext)) \
    X(Api30, Used, V1, cuModuleLoad, (CUmodule*, const char*)) \
    X(Api30, Idle, V1, cuModuleLoadData, (CUmodule*, const void*)) \
    X(Api30, Idle, V1, cuModuleLoadDataEx, (CUmodule*, const void*, unsigned, CUjit_option*, void**)) \
    X(Api30, Idle, V1, cuModuleLoadFatBinary, (CUmodule*, const void*)) \
    X(Api30, Used, V1, cuModuleUnload, (CUmodule)) \
    X(Api30, Used, V1, cuModuleGetFunction, (CUfunction*, CUmodule, const char*)) \
    X(Api30, Idle, V1, cuModuleGetTexRef, (CUtexref*, CUmodule, const char*)) \
    X(Api30, Idle, V1, cuMemFreeHost, (void*)) \
    X(Api30, Idle, V1, cuMemHostAlloc, (void**, size_t, unsigned)) \
    X(Api30, Idle, V1, cuMemHostGetFlags, (unsigned*, void*)) \
    X(Api30, Used, V1, cuArrayDestroy, (CUarray)) \
    X(Api30, Used, V1, cuStreamCreate, (CUstream*, unsigned)) \
    X(Api30, Idle, V1, cuStreamQuery, (CUstream)) \
    X(Api30, Used, V1, cuStreamSynchronize, (CUstream)) \
    X(Api30, Idle, V1, cuEventCreate, (CUevent*, unsigned)) \
    X(Api30, Idle, V1, cuEventRecord, (CUevent, CUstream)) \
    X(Api30, Idle, V1, cuEventQuery, (CUevent)) \
    X(Api30, Idle, V1, cuEventSynchronize, (CUevent)) \
    X(Api30, Idle, V2, cuEventElapsedTime, (float*, CUevent, CUevent)) \
    X(Api30, Idle, V1, cuFuncGetAttribute, (int*, CUfunction_attribute, CUfunction)) \
    X(Api30, Idle, V1, cuFuncSetCacheConfig, (CUfunction, CUfunc_cache)) \
    X(Api30, Idle, V1, cuFuncSetBlockShape, (CUfunction, int, int, int)) \
    X(Api30, Idle, V1, cuFuncSetSharedSize, (CUfunction, unsigned)) \
    X(Api30, Idle, V1, cuParamSetSize, (CUfunction, unsigned)) \
    X(Api30, Idle, V1, cuParamSeti, (CUfunction, int, unsigned)) \
    X(Api30, Idle, V1, cuParamSetf, (CUfunction, int, float)) \
    X(Api30, Idle, V1, cuParamSetv, (CUfunction, int, void*, unsigned)) \
    X(Api30, Idle, V1, cuLaunch, (CUfunction)) \
    X(Api30, Idle, V1, cuLaunchGrid, (CUfunction, int, int)) \
    X(Api30, Idle, V1, cuLaunchGridAsync, (CUfunction, int, int, CUstream)) \
    X(Api30, Idle, V1, cuParamSetTexRef, (CUfunction, int, CUtexref)) \
    X(Api30, Idle, V1, cuTexRefSetArray, (CUtexref, CUarray, unsigned)) \
    X(Api30, Idle, V1, cuTexRefSetFormat, (CUtexref, CUarray_format, int)) \
    X(Api30, Idle, V1, cuTexRefSetAddressMode, (CUtexref, int, CUaddress_mode)) \
    X(Api30, Idle, V1, cuTexRefSetFilterMode, (CUtexref, CUfilter_mode)) \
    X(Api30, Idle, V1, cuTexRefSetFlags, (CUtexref, unsigned)) \
    X(Api30, Idle, V1, cuTexRefGetArray, (CUarray*, CUtexref)) \
    X(Api30, Idle, V1, cuTexRefGetAddressMode, (CUaddress_mode*, CUtexref, int)) \
    X(Api30, Idle, V1, cuTexRefGetFilterMode, (CUfilter_mode*, CUtexref)) \
    X(Api30, Idle, V1, cuTexRefGetFormat, (CUarray_format*, int*, CUtexref)) \
    X(Api30, Idle, V1, cuTexRefGetFlags, (unsigned*, CUtexref)) \
    X(Api30, Idle, V1, cuTexRefCreate, (CUtexref*)) \
    X(Api30, Idle, V1, cuTexRefDestroy, (CUtexref)) \
    X(Api30, Used, V1, cuGraphicsUnregisterResource, (CUgraphicsResource)) \
    X(Api30, Used, V1, cuGraphicsSubResourceGetMappedArray, (CUarray*, CUgraphicsResource, unsigned, unsigned)) \
    X(Api30, Idle, V2, cuGraphicsResourceSetMapFlags, (CUgraphicsResource, unsigned)) \
    X(Api30, Used, V1, cuGraphicsMapResources, (unsigned, CUgraphicsResource*, CUstream)) \
    X(Api30, Used, V1, cuGraphicsUnmapResources, (unsigned, CUgraphicsResource*, CUstream)) \
    X(Api30, Idle, V1, cuGetExportTable, (const void**, const CUuuid*)) \
    X(Api30, Idle, V2, cuDeviceTotalMem, (size_t*, CUdevice)) \
    X(Api30, Used, V2NotV3, cuCtxCreate, (CUcontext*, unsigned, CUdevice)) \
    X(Api30, Idle, V2, cuModuleGetGlobal, (CUdeviceptr*, size_t*, CUmodule, const char*)) \
    X(Api30, Idle, V2, cuMemGetInfo, (size_t*, size_t*)) \
    X(Api30, Used, V2, cuMemAlloc, (CUdeviceptr*, size_t)) \
    X(Api30, Idle, V2, cuMemAllocPitch, (CUdeviceptr*, size_t*, size_t, size_t, unsigned)) \
    X(Api30, Used, V2, cuMemFree, (CUdeviceptr)) \
    X(Api30, Idle, V2, cuMemGetAddressRange, (CUdeviceptr*, size_t*, CUdeviceptr)) \
    X(Api30, Idle, V2, cuMemAllocHost, (void**, size_t)) \
    X(Api30, Idle, V2, cuMemHostGetDevicePointer, (CUdeviceptr*, void*, unsigned)) \
    X(Api30, Used, V2, cuMemcpyHtoD, (CUdeviceptr, const void*, size_t)) \
    X(Api30, Used, V2, cuMemcpyDtoH, (void*, CUdeviceptr, size_t)) \
    X(Api30, Idle, V2, cuMemcpyDtoD, (CUdeviceptr, CUdeviceptr, size_t)) \
    X(Api30, Idle, V2, cuMemcpyDtoA, (CUarray, size_t, CUdeviceptr, size_t)) \
    X(Api30, Idle, V2, cuMemcpyAtoD, (CUdeviceptr, CUarray, size_t, size_t)) \
    X(Api30, Idle, V2, cuMemcpyHtoA, (CUarray, size_t, const void*, size_t)) \
    X(Api30, Idle, V2, cuMemcpyAtoH, (void*, CUarray, size_t, size_t)) \
    X(Api30, Idle, V2, cuMemcpyAtoA, (CUarray, size_t, CUarray, size_t, size_t)) \
    X(Api30, Used, V2, cuMemcpy2D, (const CUDA_MEMCPY2D*)) \
    X(Api30, Idle, V2, cuMemcpy2DUnaligned, (const CUDA_MEMCPY2D*)) \
    X(Api30, Idle, V2, cuMemcpy3D, (const CUDA_MEMCPY3D*)) \
    X(Api30, Used, V2, cuMemcpyHtoDAsync, (CUdeviceptr, const void*, size_t, CUstream)) \
    X(Api30, Used, V2, cuMemcpyDtoHAsync, (void*, CUdeviceptr, size_t, CUstream)) \
    X(Api30, Idle, V2, cuMemcpyDtoDAsync, (CUdeviceptr, CUdeviceptr, size_t, CUstream)) \
    X(Api30, Idle, V2, cuMemcpyHtoAAsync, (CUarray, size_t, const void*, size_t, CUstream)) \
    X(Api30, Idle, V2, cuMemcpyAtoHAsync, (void*, CUarray, size_t, size_t, CUstream)) \
    X(Api30, Used, V2, cuMemcpy2DAsync, (const CUDA_MEMCPY2D*, CUstream)) \
    X(Api30, Idle, V2, cuMemcpy3DAsync, (const CUDA_MEMCPY3D*, CUstream)) \
    X(Api30, Idle, V2, cuMemsetD8, (CUdeviceptr, unsigned char, size_t)) \
    X(Api30, Idle, V2, cuMemsetD16, (CUdeviceptr, unsigned short, size_t)) \
    X(Api30, Used, V2, cuMemsetD32, (CUdeviceptr, unsigned, size_t)) \
    X(Api30, Idle, V2, cuMemsetD2D8, (CUdeviceptr, size_t, unsigned char, size_t, size_t)) \
    X(Api30, Idle, V2, cuMemsetD2D16, (CUdeviceptr, size_t, unsigned short, size_t, size_t)) \
    X(Api30, Idle, V2, cuMemsetD2D32, (CUdeviceptr, size_t, unsigned, size_t, size_t)) \
    X(Api30, Used, V2, cuArrayCreate, (CUarray*, const CUDA_ARRAY_DESCRIPTOR*)) \
    X(Api30, Idle, V2, cuArrayGetDescriptor, (CUDA_ARRAY_DESCRIPTOR*, CUarray)) \
    X(Api30, Idle, V2, cuArray3DCreate, (CUarray*, const CUDA_ARRAY3D_DESCRIPTOR*)) \
    X(Api30, Idle, V2, cuArray3DGetDescriptor, (CUDA_ARRAY3D_DESCRIPTOR*, CUarray)) \
    X(Api30, Idle, V2, cuTexRefSetAddress, (size_t*, CUtexref, CUdeviceptr, size_t)) \
    X(Api30, Idle, V3, cuTexRefSetAddress2D, (CUtexref, const CUDA_ARRAY_DESCRIPTOR*, CUdeviceptr, size_t)) \
    X(Api30, Idle, V2, cuTexRefGetAddress, (CUdeviceptr*, CUtexref)) \
    X(Api30, Used, V2, cuGraphicsResourceGetMappedPointer, (CUdeviceptr*, size_t*, CUgraphicsResource)) \
    X(Api30, Used, V2, cuCtxDestroy, (CUcontext)) \
    X(Api30, Idle, V2, cuCtxPushCurrent, (CUcontext)) \
    X(Api30, Idle, V2, cuCtxPopCurrent, (CUcontext*)) \
    X(Api30, Used, V2, cuStreamDestroy, (CUstream)) \
    X(Api30, Idle, V2, cuEventDestroy, (CUevent)) \
    X(Api31, Idle, V1, cuModuleGetSurfRef, (CUsurfref*, CUmodule, const char*)) \
    X(Api31, Idle, V1, cuSurfRefSetArray, (CUsurfref, CUarray, unsigned)) \
    X(Api31, Idle, V1, cuSurfRefGetArray, (CUarray*, CUsurfref)) \
    X(Api31, Idle, V1, cuCtxSetLimit, (CUlimit, size_t)) \
    X(Api31, Idle, V1, cuCtxGetLimit, (size_t*, CUlimit)) \
    X(Api32, Idle, V1, cuStreamWaitEvent, (CUstream, CUevent, unsigned)) \
    X(Api32, Idle, V1, cuCtxGetCacheConfig, (CUfunc_cache*)) \
    X(Api32, Idle, V1, cuCtxSetCacheConfig, (CUfunc_cache)) \
    X(Api32, Idle, V1, cuCtxGetApiVersion, (CUcontext, unsigned*)) \
    X(Api32, Idle, V1, cuMemsetD8Async, (CUdeviceptr, unsigned char, size_t, CUstream)) \
    X(Api32, Idle, V1, cuMemsetD16Async, (CUdeviceptr, unsigned short, size_t, CUstream)) \
    X(Api32, Used, V1, cuMemsetD32Async, (CUdeviceptr, unsigned, size_t, CUstream)) \
    X(Api32, Idle, V1, cuMemsetD2D8Async, (CUdeviceptr, size_t, unsigned char, size_t, size_t, CUstream)) \
    X(Api32, Idle, V1, cuMemsetD2D16Async, (CUdeviceptr, size_t, unsigned short, size_t, size_t, CUstream)) \
    X(Api32, Idle, V1, cuMemsetD2D32Async, (CUdeviceptr, size_t, unsigned, size_t, size_t, CUstream)) \
    X(Api40, Used, V1, cuCtxSetCurrent, (CUcontext)) \
    X(Api40, Idle, V1, cuCtxGetCurrent, (CUcontext*)) \
    X(Api40, Idle, V2, cuMemHostRegister, (void*, size_t, unsigned)) \
    X(Api40, Idle, V1, cuMemHostUnregister, (void*)) \
    X(Api40, Idle, V1, cuMemcpy, (CUdeviceptr, CUdeviceptr, size_t)) \
    X(Api40, Idle, V1, cuMemcpyPeer, (CUdeviceptr, CUcontext, CUdeviceptr, CUcontext, size_t)) \
    X(Api40, Idle, V1, cuMemcpy3DPeer, (const CUDA_MEMCPY3D_PEER*)) \
    X(Api40, Idle, V1, cuMemcpyAsync, (CUdeviceptr, CUdeviceptr, size_t, CUstream)) \
    X(Api40, Idle, V1, cuMemcpyPeerAsync, (CUdeviceptr, CUcontext, CUdeviceptr, CUcontext, size_t, CUstream)) \
    X(Api40, Idle, V1, cuMemcpy3DPeerAsync, (const CUDA_MEMCPY3D_PEER*, CUstream)) \
    X(Api40, Idle, V1, cuPointerGetAttribute, (void*, CUpointer_attribute, CUdeviceptr)) \
    X(Api40, Used, V1, cuLaunchKernel, \
      (CUfunction, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned, CUstream, void**, void**)) \
    X(Api40, Idle, V1, cuDeviceCanAccessPeer, (int*, CUdevice, CUdevice)) \
    X(Api40, Idle, V1, cuCtxEnablePeerAccess, (CUcontext, unsigned)) \
    X(Api40, Idle, V1, cuCtxDisablePeerAccess, (CUcontext)) \
    X(Api41, Idle, V1, cuDeviceGetByPCIBusId, (CUdevice*, const char*)) \
    X(Api41, Idle, V1, cuDeviceGetPCIBusId, (char*, int, CUdevice)) \
    X(Api41, Idle, V1, cuIpcGetEventHandle, (CUipcEventHandle*, CUevent)) \
    X(Api41, Idle, V1, cuIpcOpenEventHandle, (CUevent*, CUipcEventHandle)) \
    X(Api41, Idle, V1, cuIpcGetMemHandle, (CUipcMemHandle*, CUdeviceptr)) \
    X(Api41, Idle, V2, cuIpcOpenMemHandle, (CUdeviceptr*, CUipcMemHandle, unsigned)) \
    X(Api41, Idle, V1, cuIpcCloseMemHandle, (CUdeviceptr)) \
    X(Api42, Idle, V1, cuCtxGetSharedMemConfig, (CUsharedconfig*)) \
    X(Api42, Idle, V1, cuCtxSetSharedMemConfig, (CUsharedconfig)) \
    X(Api42, Idle, V1, cuFuncSetSharedMemConfig, (CUfunction, CUsharedconfig)) \
    X(Api50, Idle, V1, cuTexRefSetMipmappedArray, (CUtexref, CUmipmappedArray, unsigned)) \
    X(Api50, Idle, V1, cuTexRefSetMipmapFilterMode, (CUtexref, CUfilter_mode)) \
    X(Api50, Idle, V1, cuTexRefSetMipmapLevelBias, (CUtexref, float)) \
    X(Api50, Idle, V1, cuTexRefSetMipmapLevelClamp, (CUtexref, float, float)) \
    X(Api50, Idle, V1, cuTexRefSetMaxAnisotropy, (CUtexref, unsigned)) \
    X(Api50, Idle, V1, cuTexRefGetMipmappedArray, (CUmipmappedArray*, CUtexref)) \
    X(Api50, Idle, V1, cuTexRefGetMipmapFilterMode, (CUfilter_mode*, CUtexref)) \
    X(Api50, Idle, V1, cuTexRefGetMipmapLevelBias, (float*, CUtexref)) \
    X(Api50, Idle, V1, cuTexRefGetMipmapLevelClamp, (float*, float*, CUtexref)) \
    X(Api50, Idle, V1, cuTexRefGetMaxAnisotropy, (int*, CUtexref)) \
    X(Api50, Idle, V1, cuStreamAddCallback, (CUstream, CUstreamCallback, void*, unsigned)) \
    X(Api50, Idle, V1, cuMipmappedArrayCreate, (CUmipmappedArray*, const CUDA_ARRAY3D_DESCRIPTOR*, unsigned)) \
    X(Api50, Idle, V1, cuMipmappedArrayGetLevel, (CUarray*, CUmipmappedArray, unsigned)) \
    X(Api50, Idle, V1, cuMipmappedArrayDestroy, (CUmipmappedArray)) \
    X(Api50, Used, V1, cuTexObjectCreate, \
      (CUtexObject*, const CUDA_RESOURCE_DESC*, const CUDA_TEXTURE_DESC*, const CUDA_RESOURCE_VIEW_DESC*)) \
    X(Api50, Used, V1, cuTexObjectDestroy, (CUtexObject)) \
    X(Api50, Idle, V1, cuTexObjectGetResourceDesc, (CUDA_RESOURCE_DESC*, CUtexObject)) \
    X(Api50, Idle, V1, cuTexObjectGetTextureDesc, (CUDA_TEXTURE_DESC*, CUtexObject)) \
    X(Api50, Idle, V1, cuTexObjectGetResourceViewDesc, (CUDA_RESOURCE_VIEW_DESC*, CUtexObject)) \
    X(Api50, Used, V1, cuSurfObjectCreate, (CUsurfObject*, const CUDA_RESOURCE_DESC*)) \
    X(Api50, Used, V1, cuSurfObjectDestroy, (CUsurfObject)) \
    X(Api50, Idle, V1, cuSurfObjectGetResourceDesc, (CUDA_RESOURCE_DESC*, CUsurfObject)) \
    X(Api50, Idle, V1, cuGraphicsResourceGetMappedMipmappedArray, (CUmipmappedArray*, CUgraphicsResource)) \
    X(Api55, Idle, V1, cuCtxGetStreamPriorityRange, (int*, int*)) \
    X(Api55, Idle, V1, cuStreamCreateWithPriority, (CUstream*, unsigned, int)) \
    X(Api55, Idle, V1, cuStreamGetPriority, (CUstream, int*)) \
    X(Api55, Idle, V1, cuStreamGetFlags, (CUstream, unsigned*)) \
    X(Api55, Idle, V2, cuLinkCreate, (unsigned, CUjit_option*, void**, CUlinkState*)) \
    X(Api55, Idle, V2, cuLinkAddData, \
      (CUlinkState, CUjitInputType, void*, size_t, const char*, unsigned, CUjit_option*, void**)) \
    X(Api55, Idle, V2, cuLinkAddFile, (CUlinkState, CUjitInputType, const char*, unsigned, CUjit_option*, void**)) \
    X(Api55, Idle, V1, cuLinkComplete, (CUlinkState, void**, size_t*)) \
    X(Api55, Idle, V1, cuLinkDestroy, (CUlinkState)) \
    X(Api60, Idle, V1, cuGetErrorString, (CUresult, const char**)) \
    X(Api60, Idle, V1, cuGetErrorName, (CUresult, const char**)) \
    X(Api60, Idle, V1, cuMemAllocManaged, (CUdeviceptr*, size_t, unsigned)) \
    X(Api60, Idle, V1, cuPointerSetAttribute, (const void*, CUpointer_attribute, CUdeviceptr)) \
    X(Api60, Idle, V1, cuStreamAttachMemAsync, (CUstream, CUdeviceptr, size_t, unsigned)) \
    X(Api65, Idle, V1, cuOccupancyMaxActiveBlocksPerMultiprocessor, (int*, CUfunction, int, size_t)) \
    X(Api65, Idle, V1, cuOccupancyMaxPotentialBlockSize, (int*, int*, CUfunction, CUoccupancyB2DSize, size_t, int)) \
    X(Api70, Idle, V1, cuOccupancyMaxActiveBlocksPerMultiprocessorWithFlags, \
      (int*, CUfunction, int, size_t, unsigned)) \
    X(Api70, Idle, V1, cuOccupancyMaxPotentialBlockSizeWithFlags, \
      (int*, int*, CUfunction, CUoccupancyB2DSize, size_t, int, unsigned)) \
    X(Api70, Idle, V1, cuDevicePrimaryCtxRetain, (CUcontext*, CUdevice)) \
    X(Api70, Idle, V2, cuDevicePrimaryCtxRelease, (CUdevice)) \
    X(Api70, Idle, V2, cuDevicePrimaryCtxSetFlags, (CUdevice, unsigned)) \
    X(Api70, Idle, V1, cuDevicePrimaryCtxGetState, (CUdevice, unsigned*, int*)) \
    X(Api70, Idle, V2, cuDevicePrimaryCtxReset, (CUdevice)) \
    X(Api70, Idle, V1, cuCtxGetFlags, (unsigned*)) \
    X(Api70, Idle, V1, cuPointerGetAttributes, (unsigned, CUpointer_attribute*, void**, CUdeviceptr)) \
    X(GL30, Used, V1, cuGraphicsGLRegisterBuffer, (CUgraphicsResource*, unsigned, unsigned)) \
    X(GL30, Used, V1, cuGraphicsGLRegisterImage, (CUgraphicsResource*, unsigned, unsigned, unsigned)) \
    X(GL30, Idle, V1, cuGLInit, ()) \
    X(GL30, Idle, V1, cuGLRegisterBufferObject, (unsigned)) \
    X(GL30, Idle, V1, cuGLUnmapBufferObject, (unsigned)) \
    X(GL30, Idle, V1, cuGLUnregisterBufferObject, (unsigned)) \
    X(GL30, Idle, V1, cuGLSetBufferObjectMapFlags, (unsigned, unsigned)) \
    X(GL30, Idle, V1, cuGLUnmapBufferObjectAsync, (unsigned, CUstream)) \
    X(GL30, Idle, V2, cuGLCtxCreate, (CUcontext*, unsigned, CUdevice)) \
    X(GL30, Idle, V2, cuGLMapBufferObject, (CUdeviceptr*, size_t*, unsigned)) \
    X(GL30, Idle, V2, cuGLMapBufferObjectAsync, (CUdeviceptr*, size_t*, unsigned, CUstream)) \
    X(WGL30, Idle, V1, cuWGLGetDevice, (CUdevice*, void*)) \
    X(GL41, Idle, V2, cuGLGetDevices, (unsigned*, CUdevice*, unsigned, CUGLDeviceList))
// clang-format on

// Inside a row's macro: the code for an entry point in use and nothing for the others, or the other way round.
#define DRVBIND_IF_USED(use, ...) DRVBIND_SELECT_##use((__VA_ARGS__), ())
#define DRVBIND_IF_IDLE(use, ...) DRVBIND_SELECT_##use((), (__VA_ARGS__))
#define DRVBIND_SELECT_Used(used, idle) DRVBIND_UNWRAP used
#define DRVBIND_SELECT_Idle(used, idle) DRVBIND_UNWRAP idle
#define DRVBIND_UNWRAP(...) __VA_ARGS__

// The symbol under which a current driver exports a row's prototype.
#define DRVBIND_SYMBOL(exports, name) DRVBIND_SYMBOL_##exports(name)
#define DRVBIND_SYMBOL_V1(name) name
#define DRVBIND_SYMBOL_V2(name) name##_v2
#define DRVBIND_SYMBOL_V3(name) name##_v3
#define DRVBIND_SYMBOL_V1NotV2(name) name
#define DRVBIND_SYMBOL_V2NotV3(name) name##_v2
