#include "vx/gl/FSQRenderer.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>

#include "unittests/support/Failure.h"
#include "unittests/vx/gl/Scene.h"
#include "vx/base/PNG.h"

using namespace support;
using vx::gl::FSQRenderer;

namespace {

// An image of 4 x 2 pixels, whose quarters are red and green above, and blue and white below.
template <class Channel>
std::vector<Channel> quarters(Channel full) {
    std::vector<Channel> image;
    for (const char colour : std::string("RRGGBBWW")) {
        for (const char channel : {'R', 'G', 'B'}) image.push_back(colour == channel || colour == 'W' ? full : 0);
        image.push_back(full);
    }
    return image;
}

// One letter for each pixel of the view, the top row first: '.' is black.
std::string sketch(const Scene& scene) {
    const std::vector<Pixel> pixels = scene.pixels();
    std::string text;
    for (int y = scene.height - 1; y >= 0; --y) {
        for (int x = 0; x < scene.width; ++x) {
            const Pixel& p = pixels[y * scene.width + x];
            text += ".RG?B??W"[(p.r > 127) + 2 * (p.g > 127) + 4 * (p.b > 127)];
        }
        if (y > 0) text += ' ';
    }
    return text;
}

}  // namespace

TEST(FSQRenderer, ShowsTheImageTurnedAndBetweenBars) {
    const std::pair<int, const char*> cases[] = {
        {0, ".... RRGG BBWW ...."}, {1, ".BR. .BR. .WG. .WG."}, {2, ".GW. .GW. .RB. .RB."}, {3, ".RG. .RG. .BW. .BW."}};
    for (const auto api : {GLContext::Desktop, GLContext::ES}) {
        const Scene scene(api, 4, 4);
        for (const auto& [rotation, expected] : cases) {
            FSQRenderer renderer;
            renderer.setVersions({3, 3, 0}, {3, 0, 0});
            renderer.init(4, 2, 4, 4, vx::kPixelModeRGBA8, rotation);
            renderer.setImage(quarters<uint8_t>(255).data());
            renderer.render();
            EXPECT_EQ(sketch(scene), expected) << "rotation " << rotation;
        }
    }
}

TEST(FSQRenderer, DropsTheFractionsOfItsViewport) {
    const Scene scene;
    const struct {
        int viewWidth, viewHeight, rotation;
        std::array<GLint, 4> viewport;
    } cases[] = {{1280, 1024, 0, {0, 152, 1280, 720}},
                 {1920, 1080, 0, {0, 0, 1920, 1080}},
                 {1920, 1080, 1, {656, 0, 607, 1080}}};
    for (const auto& c : cases) {
        FSQRenderer renderer;
        renderer.init(1920, 1080, c.viewWidth, c.viewHeight, vx::kPixelModeRGBA8, c.rotation);
        renderer.render();
        std::array<GLint, 4> viewport{};
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        EXPECT_EQ(viewport, c.viewport);
    }
}

TEST(FSQRenderer, ShowsFloatImagesAndUploadsItsOwn) {
    const Scene scene(GLContext::Desktop, 4, 2);
    FSQRenderer renderer;
    renderer.init(4, 2, 4, 2, vx::kPixelModeRGBA32F, 0);
    renderer.setImage(quarters(1.0f).data());
    renderer.render();
    EXPECT_EQ(sketch(scene), "RRGG BBWW");

    renderer.upload();
    raiseInvalidEnum();
    EXPECT_EQ(failureOf([&] { renderer.render(); }), "OpenGL error: [GL_INVALID_ENUM]");
    EXPECT_EQ(sketch(scene), "RRGG BBWW");
    renderer.render();
    EXPECT_EQ(sketch(scene), ".... ....");
}

TEST(FSQRenderer, HasNothingToShowInAnUnknownPixelMode) {
    const Scene scene;
    FSQRenderer renderer;
    renderer.init(4, 2, 64, 64, 3, 0);
    renderer.upload();
    EXPECT_EQ(renderer.texture(), nullptr);
    EXPECT_EQ(failureOf([&] { renderer.render(); }), "[FSQRenderer] Error: There is no texture.");
}

TEST(FSQRenderer, ShowsTheStillPictureExactly) {
    const Scene scene(GLContext::Desktop, 1280, 720);
    const vx::Image picture = vx::PNG::readPNG("/media/common/vexo_noviz.png", false);
    ASSERT_EQ(picture.format(), vx::PixelFormat::RGBA8);
    FSQRenderer renderer;
    renderer.init(picture.width(), picture.height(), scene.width, scene.height, vx::kPixelModeRGBA8, 0);
    renderer.setImage(picture.data());
    renderer.render();

    const vx::Image bottomUp = vx::PNG::readPNG("/media/common/vexo_noviz.png", true);
    ASSERT_EQ(bottomUp.byteCount(), scene.width * scene.height * sizeof(Pixel));
    EXPECT_EQ(std::memcmp(scene.pixels().data(), bottomUp.data(), bottomUp.byteCount()), 0);
}
