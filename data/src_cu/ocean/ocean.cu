// The steps around the transforms: the spectra at a time, and the two images made from the transformed fields.
// Each kernel runs one thread for each point of the N x N grid. A column is world x, a row world z.

#include "data/src_cu/common/Complex.cuh"

namespace {

constexpr float kPatchLength = 2000.0f;  // the side of the simulated square, in world units
constexpr float kChoppiness = 1.0f;      // how far the water moves towards the crests

// e^(i omega t). The hardware's sine is accurate only near 0 while the phase grows to thousands, so whole turns are
// taken out first: 2 pi is split into two floats, and the product's own rounding error is put back.
INLINE Complex rotation(float omega, float t) {
    constexpr float kTwoPiRest = 6.28318530717958648 - double{kTwoPi};
    const float phase = omega * t;
    const float turns = __builtin_rintf(phase * (1.0f / kTwoPi));
    const float lost = fusedMultiplyAdd(-turns, kTwoPiRest, fusedMultiplyAdd(omega, t, -phase));
    const float angle = fusedMultiplyAdd(-turns, kTwoPi, phase) + lost;
    return {__nvvm_cos_approx_f(angle), __nvvm_sin_approx_f(angle)};
}

}  // namespace

// h0 and omega hold width x width points, width = N + 1, with k = 0 in the centre: the extra row and column are the
// -k of the first ones.
KERNEL generateSpectrum(const Complex* h0, const float* omega, Complex* height, Complex* displacementX,
                        Complex* displacementZ, int width, float t) {
    const unsigned n = width - 1;
    const unsigned x = globalX();
    const unsigned y = globalY();

    const unsigned point = y * width + x;
    const unsigned opposite = (n - y) * width + (n - x);
    const Complex turn = rotation(omega[point], t);
    const Complex h = h0[point] * turn + conjugate(h0[opposite] * turn);

    // Only the direction of k matters, so it stays in grid units, where every length but 0 is at least 1.
    const float kx = static_cast<int>(x - n / 2);
    const float kz = static_cast<int>(y - n / 2);
    const Complex drift = timesI(h) * reciprocalSqrt(__builtin_fmaxf(kx * kx + kz * kz, 1.0f));

    const unsigned index = y * n + x;
    height[index] = h;
    displacementX[index] = drift * kx;
    displacementZ[index] = drift * kz;
}

// Writes (x displacement, height, z displacement, 0) in world units.
KERNEL updateHeightMap(const Complex* height, const Complex* displacementX, const Complex* displacementZ,
                       SurfaceObject image) {
    const unsigned n = globalWidth();
    const unsigned x = globalX();
    const unsigned y = globalY();

    // The sea is the plain sum of its waves, so the transform's 1 / N^2 is undone. The spectrum has k = 0 in its
    // centre, not its corner, which flips the sign of every other point.
    const float points = n * n;
    const float scale = (x + y) % 2 == 0 ? points : -points;

    const unsigned index = y * n + x;
    writeTexel(image, x, y,
               {displacementX[index].re * scale * kChoppiness, height[index].re * scale,
                displacementZ[index].re * scale * kChoppiness, 0.0f});
}

// Writes the unit normal of the height field as (x, y, z, 0), with y up.
KERNEL updateNormalMap(TextureObject heightImage, SurfaceObject normalImage) {
    const unsigned n = globalWidth();
    const unsigned x = globalX();
    const unsigned y = globalY();

    // The sea tiles, but the texture object clamps. N is a power of two.
    const unsigned wrap = n - 1;
    const float left = readTexel(heightImage, (x - 1) & wrap, y).y;
    const float right = readTexel(heightImage, (x + 1) & wrap, y).y;
    const float back = readTexel(heightImage, x, (y - 1) & wrap).y;
    const float front = readTexel(heightImage, x, (y + 1) & wrap).y;

    const float perTwoTexels = n * (0.5f / kPatchLength);
    const float slopeX = (right - left) * perTwoTexels;
    const float slopeZ = (front - back) * perTwoTexels;
    const float toUnit = reciprocalSqrt(slopeX * slopeX + 1.0f + slopeZ * slopeZ);
    writeTexel(normalImage, x, y, {-slopeX * toUnit, toUnit, -slopeZ * toUnit, 0.0f});
}
