// On a fast GPU the score is bound by launches, so what the module itself spends on them is part of it.

#include <benchmark/benchmark.h>
#include <sched.h>

#include "tests/seaswell/CU_FFTCalculator.h"
#include "unittests/support/DriverSpy.h"
#include "unittests/support/Files.h"
#include "unittests/support/LogCapture.h"
#include "unittests/support/SoftwareDriver.h"
#include "vx/base/ResourcePaths.h"

namespace {

constexpr int kGridSize = 512;
constexpr auto kReturnAtOnce = [](auto...) { return CUDA_SUCCESS; };

// Holds this thread, and those that it starts, to the first few of its processors.
class Affinity {
public:
    explicit Affinity(int64_t count) {
        sched_getaffinity(0, sizeof(before), &before);
        cpu_set_t fewer = before;
        for (int processor = CPU_SETSIZE - 1; CPU_COUNT(&fewer) > count; --processor) CPU_CLR(processor, &fewer);
        sched_setaffinity(0, sizeof(fewer), &fewer);
    }
    ~Affinity() { sched_setaffinity(0, sizeof(before), &before); }

private:
    cpu_set_t before;
};

struct Ocean : support::CudaEnvironment {
    Ocean() {
        vx::ResourcePaths::instance()->readPath = support::dataDir();
        calculator.setTargets(&texture, &texture);
        calculator.setupSpectrum(kGridSize);
        calculator.init(false);
    }

    void run(benchmark::State& state) {
        for ([[maybe_unused]] auto step : state) calculator.simulate(1.0f);
        state.SetItemsProcessed(state.iterations());
    }

    support::LogCapture quiet;
    vx::BaseTexture2D texture{vx::RGBA32F, kGridSize, kGridSize};
    CU_FFTCalculator calculator;
};

// With seven arguments, the most that a kernel here has.
void OwnCostOfALaunch(benchmark::State& state) {
    const support::CudaEnvironment cuda;
    const support::Swapped idle(cuLaunchKernel, kReturnAtOnce);
    vx::cu::Stream stream(0);
    vx::cu::Kernel kernel(nullptr, "");
    vx::cu::Buffer* buffer = cuda.environment->memory()->createDeviceBuffer(4);
    int width = kGridSize + 1;
    float t = 1.0f;
    for ([[maybe_unused]] auto launch : state) {
        for (unsigned i = 0; i < 5; ++i) kernel.setArg(i, buffer);
        kernel.setArg(5, width);
        kernel.setArg(6, t);
        VX_CHECK_CU(stream.enqueueKernel(kernel, {kGridSize, kGridSize}, {16, 16}));
    }
}

void OwnCostOfAStep(benchmark::State& state) {
    Ocean ocean;
    const support::Swapped idleLaunch(cuLaunchKernel, kReturnAtOnce);
    const support::Swapped idleWait(cuStreamSynchronize, kReturnAtOnce);
    ocean.run(state);
}

void StepOnTheSoftwareDriver(benchmark::State& state) {
    const Affinity cores(state.range(0));
    Ocean().run(state);
}

}  // namespace

BENCHMARK(OwnCostOfALaunch);
BENCHMARK(OwnCostOfAStep);
BENCHMARK(StepOnTheSoftwareDriver)->ArgName("cores")->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
