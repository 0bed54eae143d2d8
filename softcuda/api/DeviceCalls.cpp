// The entry points for the device, contexts and streams.

#include <cstdio>

#include "softcuda/api/Driver.h"

using namespace softcuda;

namespace {

constexpr int kDeviceCount = 1;

template <class Body>
CUresult onDevice(CUdevice device, Body body) {
    return afterInit([&] {
        require(device >= 0 && device < kDeviceCount, CUDA_ERROR_INVALID_DEVICE);
        body();
    });
}

int valueOf(CUdevice_attribute attribute) {
    switch (attribute) {
        case CU_DEVICE_ATTRIBUTE_MAX_THREADS_PER_BLOCK: return kMaxBlockThreads;
        case CU_DEVICE_ATTRIBUTE_MAX_SHARED_MEMORY_PER_BLOCK: return kMaxSharedBytes;
        case CU_DEVICE_ATTRIBUTE_WARP_SIZE: return kWarpSize;
        case CU_DEVICE_ATTRIBUTE_MULTIPROCESSOR_COUNT: return static_cast<int>(usableProcessors());
        case CU_DEVICE_ATTRIBUTE_CLOCK_RATE:
        case CU_DEVICE_ATTRIBUTE_MEMORY_CLOCK_RATE: return 0;  // the device has no clocks of its own
    }
    throw DriverError{CUDA_ERROR_INVALID_VALUE};
}

}  // namespace

CUresult cuInit(unsigned flags) {
    return guarded([&] {
        require(flags == 0);
        driver.initialised = true;
    });
}

CUresult cuDriverGetVersion(int* version) {
    return guarded([&] { deref(version) = kDriverVersion; });
}

CUresult cuDeviceGetCount(int* count) {
    return afterInit([&] { deref(count) = kDeviceCount; });
}

CUresult cuDeviceGet(CUdevice* device, int ordinal) {
    return onDevice(ordinal, [&] { deref(device) = ordinal; });
}

CUresult cuDeviceGetName(char* name, int capacity, CUdevice device) {
    return onDevice(device, [&] {
        require(name && capacity > 0);
        std::snprintf(name, capacity, "%s", kDeviceName);
    });
}

CUresult cuDeviceGetAttribute(int* value, CUdevice_attribute attribute, CUdevice device) {
    return onDevice(device, [&] { deref(value) = valueOf(attribute); });
}

CUresult cuDeviceComputeCapability(int* major, int* minor, CUdevice device) {
    return onDevice(device, [&] {
        deref(major) = kCapabilityMajor;
        deref(minor) = kCapabilityMinor;
    });
}

// The flags only say how the host is to wait for the device.
CUresult cuCtxCreate_v2(CUcontext* context, unsigned /*flags*/, CUdevice device) {
    return onDevice(device, [&] {
        require(context != nullptr);
        *context = driver.createContext();
    });
}

CUresult cuCtxDestroy_v2(CUcontext context) {
    return afterInit([&] { driver.destroyContext(context); });
}

CUresult cuCtxSetCurrent(CUcontext context) {
    return afterInit([&] { driver.setCurrent(context); });
}

CUresult cuCtxSynchronize() {
    return inContext([](Context&) {});
}

CUresult cuStreamCreate(CUstream* stream, unsigned flags) {
    return produce(stream, [&](Context& context) {
        require(flags == CU_STREAM_DEFAULT || flags == CU_STREAM_NON_BLOCKING);
        return context.streams.add({});
    });
}

CUresult cuStreamDestroy_v2(CUstream stream) {
    return inContext([&](Context& context) { context.streams.remove(stream); });
}

CUresult cuStreamSynchronize(CUstream stream) {
    return inStream(stream, [](Context&) {});
}
