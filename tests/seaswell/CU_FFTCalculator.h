#pragma once

#include "tests/seaswell/VX_FFTCalculator.h"
#include "vx/cu/Environment.h"

// The ocean simulation on CUDA. One step is 15 launches: the spectra at a time, three two-dimensional transforms,
// the height image and the normal image. Every CUDA object here is borrowed from the vx::cu::Environment.
class CU_FFTCalculator final : public VX_FFTCalculator {
public:
    // After setTargets and setupSpectrum. With `interop` the images are the renderer's textures themselves; without
    // it they are CUDA's own, and the textures stay as they are.
    void init(bool interop);
    void onInitialized() {}

    void acquireImages() override;
    void releaseImages() override;
    void reserved() override {}
    void transferImages() override;
    void simulate(float t) override;

    // The inverse transform of one of the spectra, in place and scaled by 1 / N^2.
    void fft2D(vx::cu::Buffer* buffer);

private:
    using Buffer = vx::cu::Buffer;
    using Kernel = vx::cu::Kernel;
    using Program = vx::cu::Program;

    Program* loadProgram(const std::string& name);
    void loadKernels();
    void createBuffers();

    template <class... Args>
    void launch(Kernel* kernel, const vx::WorkSize& global, const vx::WorkSize& block, Args... args);

    vx::cu::Context* context = nullptr;
    vx::cu::Stream* stream = nullptr;
    vx::cu::MemoryRegistry* memory = nullptr;

    Program* oceanProgram = nullptr;
    Kernel* generateSpectrumKernel = nullptr;
    Kernel* updateHeightMapKernel = nullptr;
    Kernel* updateNormalMapKernel = nullptr;

    Program* fftProgram = nullptr;
    Kernel* fftRadix8Kernel = nullptr;
    Kernel* fftScaleKernel = nullptr;
    Kernel* fftSwapReImKernel = nullptr;
    Kernel* fftRadix8LDS512Kernel = nullptr;

    Program* transposeProgram = nullptr;
    Kernel* activeTranspose = nullptr;
    Kernel* activeTransposeScale = nullptr;
    Kernel* transposeKernel = nullptr;
    Kernel* transposeScaleKernel = nullptr;
    Kernel* transpose16x16LocalKernel = nullptr;
    Kernel* transposeScale16x16LocalKernel = nullptr;
    Kernel* transpose8x8LocalKernel = nullptr;
    Kernel* transposeScale8x8LocalKernel = nullptr;

    Buffer* h0Buffer = nullptr;
    Buffer* omegaBuffer = nullptr;
    Buffer* spectrum0 = nullptr;  // the height
    Buffer* fftScratch = nullptr;
    Buffer* spectrum1 = nullptr;  // the displacement along x
    Buffer* spectrum2 = nullptr;  // the displacement along z
    vx::cu::Image2D* heightImage = nullptr;
    vx::cu::Image2D* normalImage = nullptr;
};
