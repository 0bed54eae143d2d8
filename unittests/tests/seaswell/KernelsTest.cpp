#include <gmock/gmock.h>

#include <random>

#include "unittests/softcuda/TestDevice.h"
#include "unittests/support/Files.h"
#include "unittests/tests/seaswell/DirectSum.h"

namespace {

using Points = std::vector<std::complex<float>>;

const Shape kRows = {{kN}, {64}};
const Shape kEachPoint = {{kPoints / 256}, {256}};

Shape tilesOf(unsigned side) {
    return {{kN / side, kN / side}, {side, side}};
}

CUfunction kernel(const std::string& module, const char* name, int capability = 53) {
    const std::string file = module + "_v75_m64_cc" + std::to_string(capability) + ".ptx";
    return kernelInFile(support::dataDir() + "src_cu/ocean/" + file, name);
}

Points noise() {
    std::mt19937 generator;
    std::normal_distribution<float> normal;
    Points points(kPoints);
    for (auto& point : points) point = {normal(generator), normal(generator)};
    return points;
}

Field fieldAt(CUdeviceptr address) {
    const Points points = download<std::complex<float>>(address, kPoints);
    return {points.begin(), points.end()};
}

Field scaled(Field field, double factor) {
    for (auto& point : field) point *= factor;
    return field;
}

struct OceanKernels : testing::Test, TestDevice {
    CUdeviceptr a = upload(noise());
    CUdeviceptr b = upload(Points(kPoints));
    Field input = fieldAt(a);
};

}  // namespace

TEST_F(OceanKernels, MakeTheInverseTransformForEveryCapability) {
    const Field expected = scaled(sum2D(input), 1.0 / kPoints);
    for (const int capability : {30, 32, 35, 37, 50, 52, 53}) {
        const CUdeviceptr data = upload(noise());
        for (const char* transpose : {"transpose16x16Local", "transposeScale16x16Local"}) {
            check(run(kernel("fftradix", "fftRadix8LDS512", capability), kRows, data, b));
            check(run(kernel("transpose", transpose, capability), tilesOf(16), b, data));
        }
        const double error = errorOf(fieldAt(data), expected);
        EXPECT_LE(error, 1e-6) << capability;
        RecordProperty("error", testing::PrintToString(error));
        kernel("ocean", "generateSpectrum", capability);
    }
}

TEST_F(OceanKernels, ThreeSinglePassesTransformTheRows) {
    for (const int span : {1, 8, 64}) {
        check(run(kernel("fftradix", "fftRadix8"), {{kPoints / 8 / 128}, {128}}, a, b, span));
        std::swap(a, b);
    }
    EXPECT_LE(errorOf(fieldAt(a), sumRows(input)), 1e-6);
}

TEST_F(OceanKernels, ScaleAndSwapInPlace) {
    check(run(kernel("fftradix", "fftScale"), kEachPoint, a, 0.25f));
    check(run(kernel("fftradix", "fftSwapReIm"), kEachPoint, a));
    for (auto& point : input) point = {point.imag() / 4, point.real() / 4};
    EXPECT_EQ(errorOf(fieldAt(a), input), 0);
}

TEST_F(OceanKernels, TransposeExactly) {
    const struct {
        const char* name;
        Shape shape;
        double factor;
    } cases[] = {
        {"transpose", {{kN / 32, kN / 4}, {32, 4}}, 1}, {"transposeScale", tilesOf(16), 1.0 / kPoints},
        {"transpose16x16Local", tilesOf(16), 1},        {"transposeScale16x16Local", tilesOf(16), 1.0 / kPoints},
        {"transpose8x8Local", tilesOf(8), 1},           {"transposeScale8x8Local", tilesOf(8), 1.0 / kPoints},
    };
    for (const auto& c : cases) {
        check(run(kernel("transpose", c.name), c.shape, a, b));
        EXPECT_EQ(errorOf(fieldAt(b), scaled(transposed(input), c.factor)), 0) << c.name;
    }
}
