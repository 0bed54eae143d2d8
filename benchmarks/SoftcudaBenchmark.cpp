// The 15 launches of one ocean step on the software driver, with the process held to a number of processors.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <random>

#include "unittests/platform/softcuda/TestDevice.h"
#include "unittests/support/Files.h"

namespace {

constexpr unsigned kSide = 512;
constexpr int kSpectrumSide = kSide + 1;
constexpr Shape kTiles = {{kSide / 16, kSide / 16}, {16, 16}};
constexpr Shape kRows = {{kSide}, {64}};

// Holds the process to the first few of its processors while it lives.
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

CUfunction oceanKernel(const std::string& module, const char* name) {
    return kernelInFile(support::dataDir() + "src_cu/ocean/" + module + "_v75_m64_cc53.ptx", name);
}

CUdeviceptr randomFloats(size_t count) {
    std::mt19937 generator;
    std::uniform_real_distribution<float> distribution(-1, 1);
    std::vector<float> values(count);
    for (float& value : values) value = distribution(generator);
    return upload(values);
}

class Ocean {
public:
    void step(float time) const {
        check(run(generate, kTiles, h0, omega, fields[0], fields[1], fields[2], kSpectrumSide, time));
        for (const CUdeviceptr field : fields) {
            check(run(transformRows, kRows, field, scratch));
            check(run(transpose, kTiles, scratch, field));
            check(run(transformRows, kRows, field, scratch));
            check(run(transposeAndScale, kTiles, scratch, field));
        }
        check(run(updateHeights, kTiles, fields[0], fields[1], fields[2], heightSurface));
        check(run(updateNormals, kTiles, heightTexture, normalSurface));
    }

private:
    static CUdeviceptr newField() { return randomFloats(2 * kSide * kSide); }
    static CUarray newImage() { return newArray({kSide, kSide, CU_AD_FORMAT_FLOAT, 4}); }

    TestDevice device;
    CUfunction generate = oceanKernel("ocean", "generateSpectrum");
    CUfunction updateHeights = oceanKernel("ocean", "updateHeightMap");
    CUfunction updateNormals = oceanKernel("ocean", "updateNormalMap");
    CUfunction transformRows = oceanKernel("fftradix", "fftRadix8LDS512");
    CUfunction transpose = oceanKernel("transpose", "transpose16x16Local");
    CUfunction transposeAndScale = oceanKernel("transpose", "transposeScale16x16Local");
    CUdeviceptr h0 = randomFloats(2 * kSpectrumSide * kSpectrumSide);
    CUdeviceptr omega = randomFloats(kSpectrumSide * kSpectrumSide);
    CUdeviceptr fields[3] = {newField(), newField(), newField()};
    CUdeviceptr scratch = newField();
    CUarray heights = newImage();
    CUsurfObject heightSurface = surfaceOf(heights);
    CUtexObject heightTexture = textureOf(heights);
    CUsurfObject normalSurface = surfaceOf(newImage());
};

void oceanStep(benchmark::State& state) {
    const Affinity affinity(state.range(0));
    const Ocean ocean;
    float time = 0;
    for (auto _ : state) ocean.step(time += 0.05f);
}

BENCHMARK(oceanStep)
    ->ArgName("cores")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace
