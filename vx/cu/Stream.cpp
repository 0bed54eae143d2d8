#include "vx/cu/Stream.h"

#include <cstdint>
#include <cstring>

#include "vx/cu/ImageFormats.h"

namespace vx::cu {
namespace {

size_t rowBytes(const Image2D& image) {
    return ImageFormats::bytesPerPixel(image.format) * image.width;
}

}  // namespace

Stream::Stream(unsigned flags) : flags(flags) {
    VX_CHECK_CU(cuStreamCreate(&stream, flags));
}

Stream::~Stream() noexcept(false) {
    Teardown teardown;
    if (stream) VX_ATTEMPT_CU(teardown, cuStreamDestroy(stream));
    teardown.finish();
}

void* Stream::requireHost(const Memory& object) {
    if (object.isDeviceOnly()) VX_THROW("[Stream] Error: Cannot call this on device only memory object.");
    return object.host;
}

CUresult Stream::writeBuffer(Memory* buffer, bool async) {
    const void* host = requireHost(*buffer);
    const CUdeviceptr device = dynamic_cast<Buffer&>(*buffer).devicePtr;
    return async ? cuMemcpyHtoDAsync(device, host, buffer->size, stream) : cuMemcpyHtoD(device, host, buffer->size);
}

CUresult Stream::readBuffer(Memory* buffer, bool async) {
    void* host = requireHost(*buffer);
    const CUdeviceptr device = dynamic_cast<Buffer&>(*buffer).devicePtr;
    return async ? cuMemcpyDtoHAsync(host, device, buffer->size, stream) : cuMemcpyDtoH(host, device, buffer->size);
}

CUresult Stream::writeImage(Memory* image, bool async) {
    return copyToImage(dynamic_cast<Image2D&>(*image), requireHost(*image), async);
}

CUresult Stream::readImage(Memory* image, bool async) {
    const auto& source = dynamic_cast<Image2D&>(*image);
    CUDA_MEMCPY2D copyDesc = {};
    copyDesc.srcMemoryType = CU_MEMORYTYPE_ARRAY;
    copyDesc.srcArray = source.array;
    copyDesc.dstMemoryType = CU_MEMORYTYPE_HOST;
    copyDesc.dstHost = requireHost(source);
    copyDesc.dstPitch = rowBytes(source);
    return copy2D(copyDesc, source, async);
}

CUresult Stream::copyToImage(const Image2D& image, const void* source, bool async) {
    CUDA_MEMCPY2D copyDesc = {};
    copyDesc.srcMemoryType = CU_MEMORYTYPE_HOST;
    copyDesc.srcHost = source;
    copyDesc.srcPitch = rowBytes(image);
    copyDesc.dstMemoryType = CU_MEMORYTYPE_ARRAY;
    copyDesc.dstArray = image.array;
    return copy2D(copyDesc, image, async);
}

CUresult Stream::copy2D(CUDA_MEMCPY2D copyDesc, const Image2D& image, bool async) {
    copyDesc.WidthInBytes = rowBytes(image);
    copyDesc.Height = image.height;
    return async ? cuMemcpy2DAsync(&copyDesc, stream) : cuMemcpy2D(&copyDesc);
}

CUresult Stream::clearImage(Image2D* image, bool async) {
    // The driver has finished with pageable host memory when a copy returns, so the zeros can go even with `async`.
    if (image->isDeviceOnly()) return copyToImage(*image, std::vector<std::byte>(image->size).data(), async);
    std::memset(image->host, 0, image->size);
    return writeImage(image, async);
}

CUresult Stream::clearBuffer(Buffer* buffer, bool async) {
    if (buffer->host) std::memset(buffer->host, 0, buffer->size);
    const size_t words = buffer->size / sizeof(uint32_t);
    VX_CHECK_CU(async ? cuMemsetD32Async(buffer->devicePtr, 0, words, stream)
                      : cuMemsetD32(buffer->devicePtr, 0, words));
    return CUDA_SUCCESS;
}

CUresult Stream::enqueueKernel(Kernel& kernel, const WorkSize& global, const WorkSize& local) {
    return launch(kernel, groupCount(global, local), local);
}

CUresult Stream::launch(Kernel& kernel, const WorkSize& grid, const WorkSize& block) {
    return cuLaunchKernel(kernel.function, grid.x(), grid.y(), grid.z(), block.x(), block.y(), block.z(), 0, stream,
                          kernel.args.data(), nullptr);
}

}  // namespace vx::cu
