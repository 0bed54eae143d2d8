#include "vx/gl/FFTRenderer.h"

#include <algorithm>
#include <cmath>

#include "unittests/support/Failure.h"
#include "unittests/vx/gl/Scene.h"
#include "unittests/vx/math/Near.h"

using namespace support;
using vx::gl::FFTRenderer;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTexels = 512;
constexpr double kPatchLength = 2000;
constexpr double kHorizon = 0.50758;  // as a fraction of the view's height

// One plane wave with three crests to a patch along x and two along z, on water that is shifted as a whole.
struct Wave {
    static constexpr double kx = 3 * 2 * kPi / kPatchLength;
    static constexpr double kz = 2 * 2 * kPi / kPatchLength;

    double heightAt(double x, double z) const { return amplitude * std::sin(kx * (x - shiftX) + kz * (z - shiftZ)); }

    void writeTo(const FFTRenderer& renderer) const {
        std::vector<Vector4> displacements, normals;
        for (int row = 0; row < kTexels; ++row) {
            for (int column = 0; column < kTexels; ++column) {
                const double phase = (kx * (column + 0.5) + kz * (row + 0.5)) * kPatchLength / kTexels;
                const double slope = amplitude * std::cos(phase);
                displacements.emplace_back(shiftX, amplitude * std::sin(phase), shiftZ, 0);
                normals.emplace_back(-slope * kx, 1, -slope * kz, 0);
                normals.back().normalize();
            }
        }
        renderer.displacementTexture()->write(displacements.data());
        renderer.normalTexture()->write(normals.data());
    }

    double amplitude;
    double shiftX = 0;
    double shiftZ = 0;
};

struct Ocean : Scene {
    Ocean(GLContext::Api api, int width, int height, vx::Version version = {4, 3, 0}) : Scene(api, width, height) {
        renderer.setVersions(version, version);
        renderer.init(width, height);
    }

    std::vector<Pixel> frame() {
        renderer.render();
        return pixels();
    }

    std::vector<float> depths() const {
        std::vector<float> result(width * height);
        glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, result.data());
        return result;
    }

    // The point of the world that a pixel shows, from the camera's figures alone.
    Vector4 pointAt(int x, int y, double depth) const {
        const double range = 100 * 320000 / (320000 - depth * (320000 - 100));
        const double unitsPerPixel = 2 * std::tan(kPi / 6) * range / height;
        const double right = (x + 0.5 - width / 2.0) * unitsPerPixel;
        const double up = (y + 0.5 - height / 2.0) * unitsPerPixel;
        const double dip = std::atan2(200 - 140, 8000 - 1600);
        return Vector4(right, 200 + up * std::cos(dip) - range * std::sin(dip),
                       8000 - up * std::sin(dip) - range * std::cos(dip), 1);
    }

    FFTRenderer renderer;
};

int difference(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

double shareThatDiffers(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += difference(a[i], b[i]) > 3;
    return static_cast<double>(count) / a.size();
}

// The value of a uniform in whichever program has it.
std::vector<float> uniform(const char* name, size_t count) {
    std::vector<float> values(count, NAN);
    for (const GLuint program : liveNames(glIsProgram)) {
        const GLint location = glGetUniformLocation(program, name);
        if (location != -1) glGetUniformfv(program, location, values.data());
    }
    return values;
}

}  // namespace

TEST(FFTRenderer, UploadsTheProjectedGridsMatrices) {
    for (const auto& [width, m0] : {std::pair{64, 2.463f}, {48, 1.848f}}) {
        Ocean ocean(GLContext::Desktop, width, 36);
        ocean.frame();
        EXPECT_THAT(uniform("u_MMatrix", 16), areNear({m0, 0, 0, 0, 0, 0.9997f, 39.99f, 0.004998f, 0, 0.8791f,
                                                       -0.008240f, 0, 0, 1.560f, 79.00f, 0.01f},
                                                      5e-4f));
        EXPECT_THAT(uniform("u_PtPMatrix", 16), areNear({-200, 0, 0, 0, 0, 0, 8000, 1, 0, 0, -200, 0, 0, 0, 0, -200}));
        EXPECT_THAT(uniform("eyeW", 4), areNear({0, 200, 8000, 1}));
        EXPECT_THAT(uniform("eyePosW", 4), areNear({0, 200, 8000, 1}));
    }
}

TEST(FFTRenderer, PutsTheWaterWhereTheDisplacementSays) {
    Ocean ocean(GLContext::Desktop, 160, 90);
    const Wave wave{30, 20, -10};
    wave.writeTo(ocean.renderer);
    ocean.frame();

    const std::vector<float> depths = ocean.depths();
    for (int y = 0; y < ocean.height / 4; ++y) {
        for (int x = 0; x < ocean.width; ++x) {
            const Vector4 point = ocean.pointAt(x, y, depths[y * ocean.width + x]);
            ASSERT_NEAR(point.y, wave.heightAt(point.x, point.z), 0.5) << x << ", " << y;
        }
    }
}

TEST(FFTRenderer, CoversAllBelowTheHorizonWithWaterInTheWildestSea) {
    for (const auto& [width, height] : {std::pair{320, 180}, {240, 180}, {90, 180}}) {
        Ocean ocean(GLContext::Desktop, width, height);
        Wave{60, 60, -60}.writeTo(ocean.renderer);
        ocean.frame();

        const std::vector<float> depths = ocean.depths();
        const auto horizon = depths.begin() + std::lround(kHorizon * height) * width;
        EXPECT_EQ(std::count(depths.begin(), horizon, 1.0f), 0) << "holes at width " << width;
        EXPECT_EQ(std::count(horizon, depths.end(), 1.0f), depths.end() - horizon) << "water in the sky";
    }
}

TEST(FFTRenderer, DrawsTheSamePictureInEveryFrameUnderEveryVersion) {
    const std::pair<GLContext::Api, vx::Version> cases[] = {
        {GLContext::Desktop, {4, 3, 0}}, {GLContext::Desktop, {}}, {GLContext::ES, {3, 0, 0}}};
    std::vector<Pixel> reference;
    for (const auto& [api, version] : cases) {
        SCOPED_TRACE(version.major);
        Ocean ocean(api, 160, 90, version);
        Wave{30}.writeTo(ocean.renderer);
        const std::vector<Pixel> first = ocean.frame();
        if (reference.empty()) reference = first;
        EXPECT_LT(shareThatDiffers(first, reference), 0.01);

        GLuint leftOver = 0;
        glGenSamplers(1, &leftOver);
        glSamplerParameteri(leftOver, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindSampler(0, leftOver);
        EXPECT_EQ(shareThatDiffers(ocean.frame(), first), 0);
    }
}

TEST(FFTRenderer, ShowsACalmSeaUnderABlueSkyUntilTheNormalsStirIt) {
    Ocean ocean(GLContext::Desktop, 160, 90);
    const std::vector<Pixel> calm = ocean.frame();

    // The sun and its path are in the right half. NaN would be drawn black.
    const int horizon = std::lround(kHorizon * ocean.height);
    for (int y = 0; y < ocean.height; ++y) {
        for (int x = 0; x < ocean.width / 2; ++x) {
            const Pixel* pixel = &calm[y * ocean.width + x];
            ASSERT_GT(pixel->b, y < horizon ? std::max<int>(40, pixel->r) : 160) << x << ", " << y;
            if (y < horizon) {
                ASSERT_LE(difference(pixel[0], pixel[1]), 2) << x << ", " << y;
            }
        }
    }
    const auto isWhite = [](const Pixel& pixel) { return pixel.b > 250; };
    EXPECT_TRUE(std::any_of(calm.begin() + horizon * ocean.width, calm.end(), isWhite)) << "no sun";

    const std::vector<Vector4> flat(kTexels * kTexels, Vector4(0, 0, 0, 0));
    Wave{30}.writeTo(ocean.renderer);
    ocean.renderer.displacementTexture()->write(flat.data());
    EXPECT_GT(shareThatDiffers(ocean.frame(), calm), 0.25);
}

TEST(FFTRenderer, ReflectsTheSkyThatItShows) {
    const auto daylightOf = [](const std::string& name) {
        const std::string text = readFile(dataDir() + "src_gl/ocean/" + name);
        const size_t begin = text.find("// BEGIN daylight");
        return text.substr(begin, text.find("// END daylight") - begin);
    };
    EXPECT_EQ(daylightOf("specular.fs"), daylightOf("skylight.fs"));
}

TEST(FFTRenderer, DoesNotDrawBeforeInit) {
    const Scene scene;
    EXPECT_EQ(failureOf([] { FFTRenderer().render(); }), "[FFTRenderer] Error: The renderer is not initialised.");
}
