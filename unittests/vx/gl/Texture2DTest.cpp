#include "vx/gl/Texture2D.h"

#include <gmock/gmock.h>

#include <climits>

#include "unittests/support/Failure.h"
#include "unittests/vx/gl/Scene.h"
#include "vx/gl/GLException.h"
#include "vx/gl/ImageFormats.h"

using namespace support;
using namespace vx::gl;

TEST(Texture2D, StartsAsZerosAndRoundTripsEveryFormatWhateverThePixelStore) {
    const Scene scene;
    const std::pair<GLenum, GLint> hostState[] = {{GL_PACK_ALIGNMENT, 8},  {GL_UNPACK_ALIGNMENT, 2},
                                                  {GL_PACK_ROW_LENGTH, 9}, {GL_UNPACK_ROW_LENGTH, 7},
                                                  {GL_PACK_SKIP_ROWS, 1},  {GL_UNPACK_SKIP_PIXELS, 1}};
    for (const auto& [name, value] : hostState) glPixelStorei(name, value);

    const struct {
        vx::ImageFormat format;
        GLint internalFormat;
        size_t bytesPerPixel;
    } cases[] = {
        {vx::RGBA32F, GL_RGBA32F, 16}, {vx::R32F, GL_R32F, 4}, {vx::RGBA8, GL_RGBA8, 4},     {vx::R8, GL_R8, 1},
        {vx::RGBA8I, GL_RGBA8I, 4},    {vx::R8I, GL_R8I, 1},   {vx::RGBA8UI, GL_RGBA8UI, 4}, {vx::R8UI, GL_R8UI, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(ImageFormats::bytesPerPixel(c.internalFormat), c.bytesPerPixel);
        EXPECT_EQ(Texture2D(c.internalFormat, {}, 1, 1).format, c.format);

        Texture2D texture(c.format, {}, 5, 3);
        std::vector<uint8_t> written(5 * 3 * c.bytesPerPixel);
        std::vector<uint8_t> read(written.size(), 0xFF);
        texture.read(read.data());
        EXPECT_THAT(read, testing::Each(0));

        for (size_t i = 0; i < written.size(); ++i) written[i] = 1 + i % 100;
        texture.write(written.data());
        EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), 0);
        texture.read(read.data());
        EXPECT_EQ(read, written);
    }
    for (const auto& [name, value] : hostState) EXPECT_EQ(glInteger(name), value);
    EXPECT_EQ(ImageFormats::glPixelType(vx::RGBA8I), GLenum{GL_UNSIGNED_BYTE});
}

TEST(Texture2D, RefusesBadArgumentsAndLeavesNoTextureBehind) {
    const Scene scene;
    for (const int width : {0, -1, INT_MAX}) {
        EXPECT_EQ(failureOf([&] { Texture2D(GL_RGBA8, {}, width, 4); }), "OpenGL error: [GL_INVALID_VALUE]");
    }
    const char* unknown = "[ImageFormats] Error: Unknown format.";
    EXPECT_EQ(failureOf([] { Texture2D(GL_RGB8, {}, 4, 4); }), unknown);
    EXPECT_EQ(failureOf([] { Texture2D(static_cast<vx::ImageFormat>(7), {}, 4, 4); }), unknown);
    EXPECT_EQ(liveObjectCount(), 0u);
}

TEST(Texture2D, ReportsAPendingErrorUnlessThereIsNothingToCopy) {
    const Scene scene;
    Texture2D texture(GL_R8, {}, 1, 1);
    raiseInvalidEnum();
    texture.write(nullptr);
    texture.read(nullptr);

    uint8_t pixel = 7;
    EXPECT_EQ(failureOf([&] { texture.read(&pixel); }), "OpenGL error: [GL_INVALID_ENUM]");
    EXPECT_EQ(pixel, 7);
}

TEST(TexParameters, StopAtTheFirstThatIsRejected) {
    const Scene scene;
    TexParameters params;
    params.add(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    params.add(GL_TEXTURE_MAG_FILTER, GL_REPEAT);
    params.add(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    EXPECT_THROW(params.apply(), GLException);

    GLint wraps[2] = {};
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wraps[0]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wraps[1]);
    EXPECT_THAT(wraps, testing::ElementsAre(GL_CLAMP_TO_EDGE, GL_REPEAT));
}

TEST(GLException, NamesTheErrorAndThePlace) {
    const std::pair<GLenum, std::string> cases[] = {
        {0x0502, "GL_INVALID_OPERATION"}, {0x0505, "GL_OUT_OF_MEMORY"}, {0x0506, "GL_UNKNOWN_ERROR"}};
    for (const auto& [error, name] : cases) {
        EXPECT_THAT([code = error] { checkGLError(code, "F", 42); },
                    testing::ThrowsMessage<vx::Exception>("OpenGL error: [" + name + "]\nfile: F, line: 42\n"));
    }
}
