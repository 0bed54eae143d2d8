// The entry points: what they do, and what they refuse.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "drvbind/Loader.h"
#include "platform/win32/Win32.h"
#include "unittests/softcuda/TestDevice.h"

using testing::ElementsAre;

namespace {

template <class... Parameters>
CUresult callWithZeros(CUresult (*entryPoint)(Parameters...)) {
    return entryPoint(Parameters{}...);
}

template <class... Parameters>
bool refuses(HMODULE library, const char* symbol) {
    void* address = reinterpret_cast<void*>(GetProcAddress(library, symbol));
    return address && callWithZeros(reinterpret_cast<CUresult (*)(Parameters...)>(address)) == CUDA_ERROR_NOT_SUPPORTED;
}

}  // namespace

TEST(Driver, ExportsEveryEntryPointAndRefusesThoseNotInUse) {
    const TestDevice device;
    drvbind::forEachEntryPoint([&](const drvbind::EntryPoint& entry, auto pointer) {
        ASSERT_NE(pointer, nullptr) << entry.name;
        check(cuCtxSetCurrent(device.context));
        // Null pointers and handles must not crash the others either.
        const bool refused = callWithZeros(pointer) == CUDA_ERROR_NOT_SUPPORTED;
        EXPECT_EQ(refused, entry.use == drvbind::Use::Idle) << entry.name;
    });

    HMODULE library = LoadLibraryA(softwareDriverPath().c_str());
    EXPECT_TRUE((refuses<CUcontext*, void*, int, unsigned, CUdevice>(library, "cuCtxCreate_v3")));
    EXPECT_TRUE(refuses<CUcontext>(library, "cuCtxSynchronize_v2"));
    EXPECT_TRUE((refuses<CUdevice*, CUcontext>(library, "cuCtxGetDevice_v2")));
    FreeLibrary(library);
}

TEST(Driver, HasOneDeviceThatSaysWhatItIs) {
    const TestDevice device;
    int count = 0, major = 0, minor = 0;
    char name[256];
    check(cuDeviceGetCount(&count));
    check(cuDeviceComputeCapability(&major, &minor, 0));
    check(cuDeviceGetName(name, sizeof(name), 0));
    EXPECT_EQ(count, 1);
    EXPECT_GE(major * 10 + minor, 53);
    EXPECT_THAT(name, testing::HasSubstr("software device on the CPU"));
    EXPECT_EQ(cuDeviceGet(&count, 1), CUDA_ERROR_INVALID_DEVICE);
}

TEST(Driver, NeedsAContextOnTheCallingThread) {
    const TestDevice device;
    const CUdeviceptr buffer = upload<int>({1});
    std::thread([] { EXPECT_EQ(cuCtxSynchronize(), CUDA_ERROR_INVALID_CONTEXT); }).join();
    {
        const TestDevice other;
        EXPECT_EQ(cuMemsetD32(buffer, 0, 1), CUDA_ERROR_INVALID_VALUE);
    }
    EXPECT_EQ(cuMemsetD32(buffer, 0, 1), CUDA_ERROR_INVALID_CONTEXT);
    check(cuCtxSetCurrent(device.context));
    EXPECT_THAT(download<int>(buffer, 1), ElementsAre(1));

    std::thread([&] { check(cuCtxDestroy(device.context)); }).join();
    EXPECT_EQ(cuCtxSynchronize(), CUDA_ERROR_CONTEXT_IS_DESTROYED);
    EXPECT_EQ(cuCtxSetCurrent(device.context), CUDA_ERROR_INVALID_CONTEXT);
    check(cuCtxSetCurrent(nullptr));
}

TEST(Driver, RefusesStaleHandles) {
    const TestDevice device;
    CUmodule module = nullptr;
    CUfunction kernel = nullptr;
    check(loadText(&module, moduleText("")));
    EXPECT_EQ(cuModuleGetFunction(&kernel, module, "other"), CUDA_ERROR_NOT_FOUND);
    check(cuModuleGetFunction(&kernel, module, "test"));
    check(cuModuleUnload(module));
    EXPECT_EQ(cuModuleUnload(module), CUDA_ERROR_INVALID_HANDLE);
    EXPECT_EQ(run(kernel, {}, 0ull, 0ull), CUDA_ERROR_INVALID_HANDLE);

    CUstream stream = nullptr;
    check(cuStreamCreate(&stream, 0));
    check(cuStreamDestroy(stream));
    EXPECT_EQ(cuMemsetD32Async(upload<int>({1}), 0, 1, stream), CUDA_ERROR_INVALID_HANDLE);

    const CUdeviceptr buffer = upload<int>({1, 2});
    EXPECT_EQ(cuMemFree(buffer + 4), CUDA_ERROR_INVALID_VALUE);
    check(cuMemFree(buffer));
    upload<int>({3, 4});
    EXPECT_EQ(cuMemFree(buffer), CUDA_ERROR_INVALID_VALUE);

    CUarray array = newArray({1, 1, CU_AD_FORMAT_FLOAT, 1});
    const CUsurfObject surface = surfaceOf(array);
    EXPECT_EQ(cuTexObjectDestroy(surface), CUDA_ERROR_INVALID_VALUE);
    check(cuSurfObjectDestroy(surface));
    check(cuArrayDestroy(array));
    EXPECT_EQ(cuArrayDestroy(array), CUDA_ERROR_INVALID_HANDLE);
}

TEST(Driver, RefusesALaunchBeyondTheLimitsAndGoesOn) {
    const TestDevice device;
    CUfunction kernel = kernelOf(".shared .u32 word; st.shared.u32 [word], 1;");
    const Shape refused[] = {{{0}, {1}},        {{1}, {1, 0}},     {{1}, {1025}},        {{1}, {33, 32}},
                             {{1}, {1, 1, 65}}, {{1, 65536}, {1}}, {{1}, {1}, 48 * 1024}};
    for (const Shape& shape : refused) EXPECT_EQ(run(kernel, shape, 0ull, 0ull), CUDA_ERROR_INVALID_VALUE);
    EXPECT_EQ(run(kernel, {}, 0ull), CUDA_ERROR_INVALID_VALUE) << "an argument is missing";
    EXPECT_EQ(run(kernel, {{1}, {32, 32}, 48 * 1024 - 4}, 0ull, 0ull), CUDA_SUCCESS);
}

TEST(Driver, CopiesAndFillsOnlyWithinAnAllocation) {
    const TestDevice device;
    const CUdeviceptr buffer = upload<int>({1, 2, 3, 4});
    int host[] = {8, 9};
    check(cuMemcpyHtoDAsync(buffer + 12, host, 4, nullptr));
    check(cuMemsetD32(buffer + 4, 7, 1));
    EXPECT_EQ(cuMemcpyHtoD(buffer + 12, host, 5), CUDA_ERROR_INVALID_VALUE);
    EXPECT_EQ(cuMemcpyDtoH(host, buffer - 4, 8), CUDA_ERROR_INVALID_VALUE);
    EXPECT_EQ(cuMemsetD32(buffer + 2, 0, 1), CUDA_ERROR_INVALID_VALUE);
    EXPECT_EQ(cuMemsetD32(buffer, 0, (1ull << 62) + 1), CUDA_ERROR_INVALID_VALUE);
    EXPECT_THAT(download<int>(buffer, 4), ElementsAre(1, 7, 3, 8));

    CUdeviceptr address = 0;
    EXPECT_EQ(cuMemAlloc(&address, 0), CUDA_ERROR_INVALID_VALUE);
    EXPECT_EQ(cuMemAlloc(&address, 1ull << 50), CUDA_ERROR_OUT_OF_MEMORY);
}

TEST(Driver, CopiesARectangleByItsOffsetsAndPitches) {
    const TestDevice device;
    CUarray array = newArray({3, 3, CU_AD_FORMAT_UNSIGNED_INT8, 1});
    check(writeArray(array, ".........", 3, 3));
    CUDA_MEMCPY2D copy = packedCopy(CU_MEMORYTYPE_DEVICE, CU_MEMORYTYPE_ARRAY, 2, 2);
    copy.srcDevice = upload<char>({'a', 'b', 'c', 'd', 'e', 'f', 'g'});
    copy.srcPitch = 4;
    copy.dstArray = array;
    copy.srcXInBytes = copy.dstXInBytes = copy.dstY = 1;
    check(cuMemcpy2D(&copy));

    for (const auto field : {&CUDA_MEMCPY2D::srcXInBytes, &CUDA_MEMCPY2D::srcY, &CUDA_MEMCPY2D::srcPitch,
                             &CUDA_MEMCPY2D::dstXInBytes, &CUDA_MEMCPY2D::dstY}) {
        CUDA_MEMCPY2D beyond = copy;
        ++(beyond.*field);
        EXPECT_EQ(cuMemcpy2D(&beyond), CUDA_ERROR_INVALID_VALUE);
    }
    char texels[10] = {};
    check(readArray(array, texels, 3, 3));
    EXPECT_STREQ(texels, "....bc.fg");
}

TEST(Driver, UnloadsWholeAndStartsAfresh) {
    {
        const TestDevice device;
        check(run(kernelOf(""), {{64}, {64}}, 0ull, 0ull));
    }
    drvbindFree();
    const std::string path = softwareDriverPath();
    ASSERT_EQ(drvbindInit(&path), 0);
    int count = 0;
    EXPECT_EQ(cuDeviceGetCount(&count), CUDA_ERROR_NOT_INITIALIZED);
}

TEST(Driver, AnswersToTheDefaultNameOnceItIsLoadedByItsPath) {
    drvbindFree();
    HMODULE library = LoadLibraryA(softwareDriverPath().c_str());
    std::string loadedFrom;
    ASSERT_EQ(drvbindInit(nullptr, &loadedFrom), 0);
    EXPECT_EQ(loadedFrom, "nvcuda.dll");
    EXPECT_EQ(reinterpret_cast<void*>(cuInit), reinterpret_cast<void*>(GetProcAddress(library, "cuInit")));
    FreeLibrary(library);
}

#ifdef __linux__
TEST(Driver, EndsItsThreadsWithTheLastContext) {
    const auto threadCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    std::ptrdiff_t withContext = 0;
    int processors = 0;
    {
        const TestDevice device;
        check(cuDeviceGetAttribute(&processors, CU_DEVICE_ATTRIBUTE_MULTIPROCESSOR_COUNT, 0));
        withContext = threadCount();
    }

    // The system takes a thread off its list a moment after it has been joined.
    const std::ptrdiff_t expected = withContext - (processors - 1);
    for (int wait = 0; wait < 5000 && threadCount() > expected; ++wait) Sleep(1);
    EXPECT_LE(threadCount(), expected);
}
#endif
