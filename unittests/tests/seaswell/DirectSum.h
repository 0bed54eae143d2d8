#pragma once

#include <array>
#include <complex>
#include <vector>

#include "tests/seaswell/VX_FFTCalculator.h"

// The sums that define the transform and the sea, in double and without any fast algorithm.

inline constexpr int kN = 512;
inline constexpr int kPoints = kN * kN;

using Field = std::vector<std::complex<double>>;  // kN x kN, row by row
using Texels = std::vector<std::array<float, 4>>;

// For each row the sum of row[k] e^(2 pi i (k + firstK) x / N).
Field sumRows(const Field& field, int firstK = 0);
Field transposed(const Field& field);
Field sum2D(const Field& field, int firstK = 0);

// The calculator's input to the kernels.
const std::vector<float>& h0Of(const VX_FFTCalculator& calculator);
const std::vector<float>& omegaOf(const VX_FFTCalculator& calculator);

// How far one channel of a displacement image is from the sea of this spectrum at the time t.
double seaError(const Texels& image, int channel, const VX_FFTCalculator& calculator, double t);

// The relative L2 error.
double errorOf(const Field& actual, const Field& expected);
