#include "unittests/tests/seaswell/DirectSum.h"

#include <cmath>

namespace {

using Complex = std::complex<double>;

struct Access : VX_FFTCalculator {
    using VX_FFTCalculator::h0;
    using VX_FFTCalculator::omega;
};

}  // namespace

Field sumRows(const Field& field, int firstK) {
    Complex roots[kN];
    for (int i = 0; i < kN; ++i) roots[i] = std::polar(1.0, 2 * std::acos(-1.0) * i / kN);

    Field sums(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const unsigned x = i % kN;
        const Complex* row = &field[i - x];
        Complex sum;
        for (int k = 0; k < kN; ++k) sum += row[k] * roots[(k + firstK) * x % kN];
        sums[i] = sum;
    }
    return sums;
}

Field transposed(const Field& field) {
    Field result(kPoints);
    for (int i = 0; i < kPoints; ++i) result[i] = field[i % kN * kN + i / kN];
    return result;
}

Field sum2D(const Field& field, int firstK) {
    return transposed(sumRows(transposed(sumRows(field, firstK)), firstK));
}

const std::vector<float>& h0Of(const VX_FFTCalculator& calculator) {
    return calculator.*&Access::h0;
}

const std::vector<float>& omegaOf(const VX_FFTCalculator& calculator) {
    return calculator.*&Access::omega;
}

double seaError(const Texels& image, int channel, const VX_FFTCalculator& calculator, double t) {
    const auto point = [](int kx, int kz) { return (kz + kN / 2) * (kN + 1) + kx + kN / 2; };
    const auto h0 = [&](int i) { return Complex(h0Of(calculator)[2 * i], h0Of(calculator)[2 * i + 1]); };

    Field spectrum(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const int kx = i % kN - kN / 2;
        const int kz = i / kN - kN / 2;
        const double phase = omegaOf(calculator)[point(kx, kz)] * t;
        spectrum[i] =
            h0(point(kx, kz)) * std::polar(1.0, phase) + std::conj(h0(point(-kx, -kz))) * std::polar(1.0, -phase);
        if (channel != 1 && (kx != 0 || kz != 0))
            spectrum[i] *= Complex(0, (channel == 0 ? kx : kz) / std::hypot(kx, kz));
    }

    Field expected = sum2D(spectrum, -kN / 2);
    Field actual(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        expected[i] = expected[i].real();
        actual[i] = image[i][channel];
    }
    return errorOf(actual, expected);
}

double errorOf(const Field& actual, const Field& expected) {
    double difference = 0;
    double total = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        difference += std::norm(actual.at(i) - expected[i]);
        total += std::norm(expected[i]);
    }
    return std::sqrt(difference / total);
}
