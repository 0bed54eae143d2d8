#pragma once

#include <vector>

#include "vx/base/BaseObject.h"
#include "vx/base/WorkSize.h"

// The half of the ocean simulation that needs no compute API: the waves of a wind-driven sea at time 0, and the
// number of steps that fill a frame. A subclass moves the waves on and turns them into two images.
class VX_FFTCalculator {
public:
    // Between these two the images are the simulation's, and outside them the renderer's.
    virtual void acquireImages() = 0;
    virtual void releaseImages() = 0;
    virtual void reserved() = 0;
    virtual void transferImages() = 0;
    // Runs batchCount steps, all for the same time, and waits for them.
    virtual void simulate(float t) = 0;

    // The textures stay the renderer's.
    void setTargets(vx::BaseTexture2D* displacement, vx::BaseTexture2D* normal);
    // For a grid of n x n points.
    void setupSpectrum(int n);
    // Sets batchCount so that one simulate() takes about 40 ms. Returns how many of those fit into the target time.
    int calibrateIterations(unsigned targetTimeMs);

    static float phillips(float kx, float ky, float windX, float windY, float windSpeed, float amplitude,
                          float damping);
    static float gaussianRandom();

    int batchCount = 1;

protected:
    ~VX_FFTCalculator() = default;

    void buildH0();

    bool interop = false;
    int gridSize = 0;
    float patchLength = 0;  // the side of the simulated square
    float amplitude = 0;
    struct {
        float x, y;
    } windDirection = {};
    float windSpeed = 0;
    float damping = 0;  // the factor for waves that run against the wind
    vx::BaseTexture2D* displacementTarget = nullptr;
    vx::BaseTexture2D* normalTarget = nullptr;
    // For (n + 1) x (n + 1) wave vectors, row by row, with k = 0 in the centre.
    std::vector<float> h0;     // the complex amplitudes, as pairs
    std::vector<float> omega;  // the angular frequencies
    vx::WorkSize localSize = vx::kDefaultWorkSize;
};
