// What holds for both renderers.

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <utility>

#include "unittests/support/Failure.h"
#include "unittests/vx/gl/Scene.h"
#include "vx/gl/FFTRenderer.h"
#include "vx/gl/FSQRenderer.h"
#include "vx/gl/Glew.h"

using namespace support;
using namespace vx::gl;
using testing::StartsWith;

namespace {

const char* const kNothingThrown = "(nothing thrown)";

void showStill(int width, int height) {
    FSQRenderer renderer;
    const uint8_t white[] = {255, 255, 255, 255};
    renderer.init(1, 1, width, height, vx::kPixelModeRGBA8, 0);
    renderer.setImage(white);
    renderer.render();
}

void showOcean(int width, int height) {
    FFTRenderer renderer;
    renderer.init(width, height);
    renderer.render();
}

}  // namespace

TEST(Renderer, NeedsAContextAndItsEntryPoints) {
    EXPECT_EQ(failureOf([] { FSQRenderer(); }), "[OpenGL] Error: No context is current.");

    const Scene scene;
    glTexStorage2D = nullptr;
    EXPECT_EQ(failureOf(requireEntryPoints), "[OpenGL] Error: The driver lacks the entry point glTexStorage2D.");
    raiseInvalidEnum();
    EXPECT_EQ(failureOf(startGlew), kNothingThrown);
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM});
}

TEST(Renderer, DiscardsPendingErrorsAndLogsTheContext) {
    const Scene scene;
    raiseInvalidEnum();
    const GL_BaseRenderer renderer;
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_THAT(scene.log.lines,
                testing::ElementsAre("", StartsWith("GL_VENDOR:\t "), StartsWith("GL_RENDERER:\t "),
                                     StartsWith("GL_VERSION:\t 4."), StartsWith("GLSL_VERSION:\t 4."), ""));
}

TEST(Renderer, DrawsNothingInAnEmptyViewAndRefusesAnImpossibleOne) {
    const Scene scene;
    const std::tuple<int, int, const char*> cases[] = {
        {0, 64, kNothingThrown},
        {64, 0, kNothingThrown},
        {-1, 64, "[Renderer] Error: Invalid view size -1 x 64."},
        {64, INT_MAX, "[Renderer] Error: Invalid view size 64 x 2147483647."},
    };
    for (const auto show : {showStill, showOcean}) {
        for (const auto& c : cases) {
            EXPECT_EQ(failureOf([&] { show(std::get<0>(c), std::get<1>(c)); }), std::get<2>(c));
            for (const Pixel& pixel : scene.pixels()) ASSERT_TRUE(pixel.r == pixel.b && pixel.r <= 128);
        }
    }
    EXPECT_EQ(liveObjectCount(), 0u);
}

TEST(Renderer, FailsOnADamagedShaderAndLeavesNoObjectBehind) {
    const Scene scene;
    const std::string names[] = {"common/fsq.vs",     "common/fsq.fs",     "ocean/skylight.vs",
                                 "ocean/skylight.fs", "ocean/specular.vs", "ocean/specular.fs"};
    const TempDir dir;
    vx::ResourcePaths::instance()->readPath = dir.path();
    const auto original = [](const std::string& name) { return readFile(dataDir() + "src_gl/" + name); };
    for (const std::string& name : names) dir.write("src_gl/" + name, original(name));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto show = [&] { (name.find("fsq") == std::string::npos ? showOcean : showStill)(64, 64); };
        const std::string text = original(name);
        for (const size_t length : {size_t{0}, text.size() / 2, text.find("void main"), text.rfind('}')}) {
            dir.write("src_gl/" + name, text.substr(0, length));
            EXPECT_EQ(failureOf(show), "GL_BUILD_PROGRAM_FAILED") << length;
        }

        const std::string path = dir.path("src_gl/" + name);
        std::filesystem::remove(path);
        EXPECT_EQ(failureOf(show), "FILE_OPEN_FAILED");
        std::filesystem::create_directory(path);
        EXPECT_EQ(failureOf(show), "FILE_OPEN_FAILED");
        std::filesystem::remove(path);
        dir.write("src_gl/" + name, text);
    }
    EXPECT_EQ(liveObjectCount(), 0u);
}
