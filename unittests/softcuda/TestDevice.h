#pragma once

#include <string>
#include <vector>

#include "drvbind/EntryPoints.h"

// Throws for anything but success. For the calls that only prepare what a test is about.
void check(CUresult result);

std::string softwareDriverPath();

// The software driver, loaded, with a current context for as long as this lives.
class TestDevice {
public:
    TestDevice();
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;
    ~TestDevice();

    CUcontext context = nullptr;
};

struct Extent {
    unsigned x = 1, y = 1, z = 1;
};

struct Shape {
    Extent grid, block;
    unsigned sharedBytes = 0;
};

CUresult loadText(CUmodule* module, const std::string& ptx);
CUfunction kernelInFile(const std::string& path, const char* name);

// The kernel "test" of a module of its own. It has the registers %p, %h (16 bits), %r, %rd, %f and %fd, each from 0 to
// 9, and two parameters, which it finds in %rd0 and %rd1.
std::string moduleText(const std::string& body, const std::string& variables = "");
CUfunction kernelOf(const std::string& body, const std::string& variables = "");

// Launches and waits. Returns the first failure of the two.
template <class... Arguments>
CUresult run(CUfunction kernel, const Shape& shape, Arguments... arguments) {
    void* addresses[] = {&arguments..., nullptr};
    const auto& [grid, block, sharedBytes] = shape;
    const CUresult launched = cuLaunchKernel(kernel, grid.x, grid.y, grid.z, block.x, block.y, block.z, sharedBytes,
                                             nullptr, addresses, nullptr);
    return launched == CUDA_SUCCESS ? cuCtxSynchronize() : launched;
}

template <class T>
CUdeviceptr upload(const std::vector<T>& values) {
    CUdeviceptr address = 0;
    check(cuMemAlloc(&address, values.size() * sizeof(T)));
    check(cuMemcpyHtoD(address, values.data(), values.size() * sizeof(T)));
    return address;
}

template <class T>
std::vector<T> download(CUdeviceptr address, size_t count) {
    std::vector<T> values(count);
    check(cuMemcpyDtoH(values.data(), address, count * sizeof(T)));
    return values;
}

CUDA_MEMCPY2D packedCopy(CUmemorytype from, CUmemorytype to, size_t rowBytes, size_t height);
CUarray newArray(const CUDA_ARRAY_DESCRIPTOR& descriptor);
CUresult writeArray(CUarray array, const void* rows, size_t rowBytes, size_t height);
CUresult readArray(CUarray array, void* rows, size_t rowBytes, size_t height);
CUtexObject textureOf(CUarray array, const CUDA_TEXTURE_DESC& description = {});
CUsurfObject surfaceOf(CUarray array);
