// What clang makes of C++ at each level of optimisation.

#include <gmock/gmock.h>

#include <numeric>
#include <random>

#include "unittests/softcuda/Samples.h"
#include "unittests/softcuda/TestDevice.h"
#include "unittests/support/Files.h"

namespace {

struct Operands {
    CUdeviceptr a;
    CUdeviceptr b;
    uint32_t count;
};

std::vector<uint32_t> randomWords(size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::vector<uint32_t> words(count);
    for (uint32_t& word : words) word = generator();
    return words;
}

class CompiledKernel : public testing::TestWithParam<int> {
protected:
    static CUfunction kernel(const char* name) {
        return kernelInFile(support::fixtureDir() + "samples_O" + std::to_string(GetParam()) + ".ptx", name);
    }

    TestDevice device;
};

}  // namespace

TEST_P(CompiledKernel, ComputesWhatTheHostsCompilerDoes) {
    constexpr uint32_t kCount = 300;
    const std::vector<uint32_t> a = randomWords(kCount, 1);
    const std::vector<uint32_t> b = randomWords(kCount, 2);
    const Operands operands = {upload(a), upload(b), kCount};

#define SAMPLE_ROW(name) std::pair(#name, samples::name),
    for (const auto& [name, onHost] : {SAMPLES(SAMPLE_ROW)}) {
        std::vector<uint64_t> expected(kCount);
        const CUdeviceptr results = upload(expected);
        std::transform(a.begin(), a.end(), b.begin(), expected.begin(), onHost);
        ASSERT_EQ(run(kernel(name), {{4}, {80}}, operands, results), CUDA_SUCCESS) << name;
        EXPECT_EQ(download<uint64_t>(results, kCount), expected) << name;
    }
}

TEST_P(CompiledKernel, SumsInTheSharedMemoryThatTheLaunchGives) {
    const std::vector<uint32_t> values = randomWords(256, 3);
    const CUdeviceptr input = upload(values);
    const CUdeviceptr sums = upload<uint32_t>({0, 0});

    ASSERT_EQ(run(kernel("sumBlocks"), {{2}, {128}, 512}, input, sums), CUDA_SUCCESS);
    EXPECT_THAT(download<uint32_t>(sums, 2),
                testing::ElementsAre(std::accumulate(values.begin(), values.begin() + 128, 0u),
                                     std::accumulate(values.begin() + 128, values.end(), 0u)));
    EXPECT_EQ(run(kernel("sumBlocks"), {{1}, {256}, 1024}, input, sums), CUDA_ERROR_INVALID_VALUE)
        << "its launch bound";
    EXPECT_EQ(run(kernel("sumBlocks"), {{2}, {128}, 511}, input, sums), CUDA_ERROR_ILLEGAL_ADDRESS);
}

INSTANTIATE_TEST_SUITE_P(Optimisation, CompiledKernel, testing::Range(0, 4));
