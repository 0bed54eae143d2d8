#include "tests/seaswell/CU_FFTCalculator.h"

#include "vx/base/ResourcePaths.h"

using vx::WorkSize;

namespace {

constexpr size_t kComplexBytes = 2 * sizeof(float);
constexpr int kRadixRowLength = 512;
constexpr size_t kPointsPerRadixThread = 8;
constexpr WorkSize kRadixBlock(64, 1, 1);
constexpr WorkSize kTransposeBlock(16, 16, 1);
constexpr WorkSize kPointBlock(16, 16);

// For the kernels that are launched; the others may be missing.
vx::cu::Kernel* requireKernel(vx::cu::Program* program, const char* name) {
    if (vx::cu::Kernel* kernel = program->getKernel(name)) return kernel;
    VX_THROW(std::string("[CU_FFTCalculator] Error: The kernel ") + name + " is missing.");
}

}  // namespace

void CU_FFTCalculator::init(bool interop) {
    if (gridSize != kRadixRowLength) VX_THROW("[CU_FFTCalculator] Error: The kernels transform only a grid of 512.");
    this->interop = interop;
    context = vx::cu::Environment::instance()->currentContext();
    if (!context) VX_THROW("[CU_FFTCalculator] Error: No CUDA context is current.");
    stream = context->createStream(0);
    memory = vx::cu::Environment::instance()->memory();

    loadKernels();
    createBuffers();
    heightImage = memory->createImage2D(displacementTarget, stream, interop, 0);
    normalImage = memory->createImage2D(normalTarget, stream, interop, 0);
}

vx::cu::Program* CU_FFTCalculator::loadProgram(const std::string& name) {
    return context->createProgram(name, vx::ResourcePaths::instance()->readPath + "src_cu/ocean/" + name + ".ptx");
}

void CU_FFTCalculator::loadKernels() {
    oceanProgram = loadProgram("ocean");
    generateSpectrumKernel = requireKernel(oceanProgram, "generateSpectrum");
    updateHeightMapKernel = requireKernel(oceanProgram, "updateHeightMap");
    updateNormalMapKernel = requireKernel(oceanProgram, "updateNormalMap");

    fftProgram = loadProgram("fftradix");
    fftRadix8Kernel = fftProgram->getKernel("fftRadix8");
    fftScaleKernel = fftProgram->getKernel("fftScale");
    fftSwapReImKernel = fftProgram->getKernel("fftSwapReIm");
    fftRadix8LDS512Kernel = requireKernel(fftProgram, "fftRadix8LDS512");

    transposeProgram = loadProgram("transpose");
    transposeKernel = transposeProgram->getKernel("transpose");
    transposeScaleKernel = transposeProgram->getKernel("transposeScale");
    transpose16x16LocalKernel = requireKernel(transposeProgram, "transpose16x16Local");
    transposeScale16x16LocalKernel = requireKernel(transposeProgram, "transposeScale16x16Local");
    transpose8x8LocalKernel = transposeProgram->getKernel("transpose8x8Local");
    transposeScale8x8LocalKernel = transposeProgram->getKernel("transposeScale8x8Local");

    activeTranspose = transpose16x16LocalKernel;
    activeTransposeScale = transposeScale16x16LocalKernel;
    localSize = kTransposeBlock;
}

void CU_FFTCalculator::createBuffers() {
    h0Buffer = memory->createBuffer(h0.size() * sizeof(float), h0.data(), stream);
    omegaBuffer = memory->createBuffer(omega.size() * sizeof(float), omega.data(), stream);
    for (Buffer** field : {&spectrum0, &fftScratch, &spectrum1, &spectrum2}) {
        *field = memory->createDeviceBuffer(kComplexBytes * gridSize * gridSize);
    }
}

void CU_FFTCalculator::acquireImages() {
    if (!interop) return;
    VX_CHECK_CU(stream->acquireGLObject(heightImage));
    VX_CHECK_CU(stream->acquireGLObject(normalImage));
    VX_CHECK_CU(stream->synchronize());
}

void CU_FFTCalculator::releaseImages() {
    if (interop) transferImages();
}

void CU_FFTCalculator::transferImages() {
    vx::cu::Teardown teardown;
    VX_ATTEMPT_CU(teardown, stream->releaseGLObject(heightImage));
    VX_ATTEMPT_CU(teardown, stream->releaseGLObject(normalImage));
    VX_ATTEMPT_CU(teardown, stream->synchronize());
    teardown.finish();
}

// The kernel keeps the addresses of `args`, which the driver has read when the launch returns.
template <class... Args>
void CU_FFTCalculator::launch(Kernel* kernel, const WorkSize& global, const WorkSize& block, Args... args) {
    unsigned index = 0;
    (kernel->setArg(index++, args), ...);
    VX_CHECK_CU(stream->enqueueKernel(*kernel, global, block));
}

void CU_FFTCalculator::simulate(float t) {
    const WorkSize grid(gridSize, gridSize);
    const int width = gridSize + 1;
    for (int step = 0; step < batchCount; ++step) {
        launch(generateSpectrumKernel, grid, kPointBlock, h0Buffer, omegaBuffer, spectrum0, spectrum1, spectrum2, width,
               t);
        fft2D(spectrum0);
        fft2D(spectrum1);
        fft2D(spectrum2);
        launch(updateHeightMapKernel, grid, kPointBlock, spectrum0, spectrum1, spectrum2, heightImage->writeHandle());
        launch(updateNormalMapKernel, grid, kPointBlock, heightImage->readHandle(), normalImage->writeHandle());
    }
    VX_CHECK_CU(stream->synchronize());
}

// Rows, then columns by way of a transpose, and a second transpose to turn the result back.
void CU_FFTCalculator::fft2D(Buffer* buffer) {
    const WorkSize grid(gridSize, gridSize, 1);
    const WorkSize radixThreads(grid.x() * grid.y() / kPointsPerRadixThread, 1, 1);
    launch(fftRadix8LDS512Kernel, radixThreads, kRadixBlock, buffer, fftScratch);
    launch(activeTranspose, grid, localSize, fftScratch, buffer);
    launch(fftRadix8LDS512Kernel, radixThreads, kRadixBlock, buffer, fftScratch);
    launch(activeTransposeScale, grid, localSize, fftScratch, buffer);
}
