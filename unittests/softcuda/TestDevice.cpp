#include "unittests/softcuda/TestDevice.h"

#include <stdexcept>

#include "drvbind/Loader.h"
#include "unittests/support/Files.h"

namespace {

CUDA_RESOURCE_DESC resourceOf(CUarray array) {
    CUDA_RESOURCE_DESC resource = {};
    resource.res.array.hArray = array;
    return resource;
}

CUfunction kernelIn(CUmodule module, const char* name) {
    CUfunction kernel = nullptr;
    check(cuModuleGetFunction(&kernel, module, name));
    return kernel;
}

}  // namespace

void check(CUresult result) {
    if (result != CUDA_SUCCESS) throw std::runtime_error("the driver returned " + std::to_string(result));
}

std::string softwareDriverPath() {
    return support::binDir() + "softcuda/" SOFTCUDA_FILE_NAME;
}

TestDevice::TestDevice() {
    const std::string path = softwareDriverPath();
    if (drvbindInit(&path) != 0) throw std::runtime_error("cannot load " + path);
    check(cuInit(0));
    check(cuCtxCreate(&context, 0, 0));
}

TestDevice::~TestDevice() {
    cuCtxDestroy(context);
}

CUresult loadText(CUmodule* module, const std::string& ptx) {
    const support::TempDir folder;
    return cuModuleLoad(module, folder.write("module.ptx", ptx).c_str());
}

CUfunction kernelInFile(const std::string& path, const char* name) {
    CUmodule module = nullptr;
    check(cuModuleLoad(&module, path.c_str()));
    return kernelIn(module, name);
}

std::string moduleText(const std::string& body, const std::string& variables) {
    return ".version 4.3\n.target sm_52\n.address_size 64\n" + variables +
           "\n.visible .entry test(.param .u64 first, .param .u64 second) {\n"
           ".reg .pred %p<10>; .reg .b16 %h<10>; .reg .b32 %r<10>; .reg .b64 %rd<10>;\n"
           ".reg .f32 %f<10>; .reg .f64 %fd<10>; ld.param.u64 %rd0, [first]; ld.param.u64 %rd1, [second];\n" +
           body + "\n}\n";
}

CUfunction kernelOf(const std::string& body, const std::string& variables) {
    CUmodule module = nullptr;
    check(loadText(&module, moduleText(body, variables)));
    return kernelIn(module, "test");
}

CUDA_MEMCPY2D packedCopy(CUmemorytype from, CUmemorytype to, size_t rowBytes, size_t height) {
    CUDA_MEMCPY2D copy = {};
    copy.srcMemoryType = from;
    copy.dstMemoryType = to;
    copy.srcPitch = copy.dstPitch = copy.WidthInBytes = rowBytes;
    copy.Height = height;
    return copy;
}

CUarray newArray(const CUDA_ARRAY_DESCRIPTOR& descriptor) {
    CUarray array = nullptr;
    check(cuArrayCreate(&array, &descriptor));
    return array;
}

CUresult writeArray(CUarray array, const void* rows, size_t rowBytes, size_t height) {
    CUDA_MEMCPY2D copy = packedCopy(CU_MEMORYTYPE_HOST, CU_MEMORYTYPE_ARRAY, rowBytes, height);
    copy.srcHost = rows;
    copy.dstArray = array;
    return cuMemcpy2D(&copy);
}

CUresult readArray(CUarray array, void* rows, size_t rowBytes, size_t height) {
    CUDA_MEMCPY2D copy = packedCopy(CU_MEMORYTYPE_ARRAY, CU_MEMORYTYPE_HOST, rowBytes, height);
    copy.srcArray = array;
    copy.dstHost = rows;
    return cuMemcpy2D(&copy);
}

CUtexObject textureOf(CUarray array, const CUDA_TEXTURE_DESC& description) {
    const CUDA_RESOURCE_DESC resource = resourceOf(array);
    CUtexObject texture = 0;
    check(cuTexObjectCreate(&texture, &resource, &description, nullptr));
    return texture;
}

CUsurfObject surfaceOf(CUarray array) {
    const CUDA_RESOURCE_DESC resource = resourceOf(array);
    CUsurfObject surface = 0;
    check(cuSurfObjectCreate(&surface, &resource));
    return surface;
}
