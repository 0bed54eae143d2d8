#pragma once

#include <gtest/gtest.h>

#include "tests/seaswell/CU_FFTCalculator.h"
#include "unittests/support/Files.h"
#include "unittests/tests/seaswell/DirectSum.h"
#include "vx/base/ResourcePaths.h"
#include "vx/gl/Texture2D.h"

// The calculator and its two textures, on whichever OpenGL and CUDA contexts are current.
struct Sea {
    void start(bool interop) {
        vx::ResourcePaths::instance()->readPath = support::dataDir();
        calculator.setTargets(&displacement, &normals);
        calculator.setupSpectrum(kN);
        calculator.init(interop);
    }

    void frame(float t) {
        calculator.acquireImages();
        calculator.simulate(t);
        calculator.releaseImages();
        calculator.transferImages();
    }

    static Texels read(vx::gl::Texture2D& texture) {
        Texels texels(kPoints);
        texture.read(texels.data());
        return texels;
    }

    void expectTheSumOfItsWaves() {
        constexpr float kLate = 100;
        start(true);
        frame(kLate);
        const Texels image = read(displacement);
        for (const int channel : {0, 1, 2}) {
            const double error = seaError(image, channel, calculator, kLate);
            EXPECT_LE(error, 1e-4) << channel;
            testing::Test::RecordProperty("error" + std::to_string(channel), testing::PrintToString(error));
        }
    }

    vx::gl::Texture2D displacement{vx::RGBA32F, {}, kN, kN};
    vx::gl::Texture2D normals{vx::RGBA32F, {}, kN, kN};
    CU_FFTCalculator calculator;
};
