#pragma once

#include "vx/cu/Image2D.h"
#include "vx/cu/Kernel.h"

namespace vx::cu {

// A CUDA stream, through which all copies, mappings and launches go. Its Context owns it.
// An operation marked [[nodiscard]] leaves the driver's result to its caller; the others throw, and return success.
// With `async` a copy runs on the stream, and without it blocks. A copy needs the object's host mirror.
class Stream {
public:
    explicit Stream(unsigned flags);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() noexcept(false);

    // Write is from the mirror to the device, and read the way back.
    [[nodiscard]] CUresult writeBuffer(Memory* buffer, bool async);
    [[nodiscard]] CUresult readBuffer(Memory* buffer, bool async);
    [[nodiscard]] CUresult writeImage(Memory* image, bool async = false);
    [[nodiscard]] CUresult readImage(Memory* image, bool async);
    [[nodiscard]] CUresult write(Buffer* buffer, bool async = false) { return writeBuffer(buffer, async); }
    [[nodiscard]] CUresult write(Image2D* image, bool async = false) { return writeImage(image, async); }
    [[nodiscard]] CUresult read(Buffer* buffer, bool async) { return readBuffer(buffer, async); }
    [[nodiscard]] CUresult read(Image2D* image, bool async) { return readImage(image, async); }

    // Both also clear the mirror, if there is one. Of a buffer's device memory only whole 32-bit words are cleared.
    [[nodiscard]] CUresult clearImage(Image2D* image, bool async);
    CUresult clearBuffer(Buffer* buffer, bool async);

    // Write brings the CUDA side up to date, from the OpenGL object if there is one, and read the other side.
    // A shared object needs neither.
    CUresult enqueueWrite(Image2D* image, bool async);
    CUresult enqueueRead(Image2D* image, bool async);
    CUresult enqueueWrite(Buffer* buffer, bool async);
    CUresult enqueueRead(Buffer* buffer, bool async);

    // Between the OpenGL object and the device, by way of the mirror.
    CUresult writeImageFromGL(Image2D* image, bool async);
    CUresult readImageToGL(Image2D* image, bool async);
    CUresult writeBufferFromGL(Buffer* buffer, bool async);
    CUresult readBufferToGL(Buffer* buffer, bool async);

    // Between the OpenGL object and the mirror. They leave GL_TEXTURE_2D or GL_ARRAY_BUFFER unbound.
    CUresult readGLTexture(Image2D* image);
    CUresult writeGLTexture(Image2D* image);
    CUresult readGLBuffer(Buffer* buffer);
    CUresult writeGLBuffer(Buffer* buffer);

    // Map and unmap a shared object. They do nothing to one that is plain, or in that state already.
    [[nodiscard]] CUresult acquireGLObject(Memory* object);
    [[nodiscard]] CUresult acquireGLObject(Buffer* buffer);  // also takes the address of this mapping
    [[nodiscard]] CUresult releaseGLObject(Memory* object);

    // Launches the whole blocks of `local` that fit into `global`.
    [[nodiscard]] CUresult enqueueKernel(Kernel& kernel, const WorkSize& global, const WorkSize& local);
    // Without `tune`, a launch with the kernel's localSize. With it, times the candidate block sizes and makes the
    // fastest the kernel's localSize; the saved buffers then hold what one run makes of their former contents.
    // A candidate is launched as above, so each should divide `global`.
    [[nodiscard]] CUresult enqueueKernel(Kernel& kernel, const WorkSize& global, bool tune);

    [[nodiscard]] CUresult synchronize() { return cuStreamSynchronize(stream); }

    unsigned flags;
    CUstream stream = nullptr;

private:
    class Tuner;

    static void* requireHost(const Memory& object);
    CUresult launch(Kernel& kernel, const WorkSize& grid, const WorkSize& block);
    CUresult copyToImage(const Image2D& image, const void* source, bool async);
    CUresult copy2D(CUDA_MEMCPY2D copyDesc, const Image2D& image, bool async);
};

}  // namespace vx::cu
