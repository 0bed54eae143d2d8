#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <numeric>

#include "unittests/support/Failure.h"
#include "unittests/support/Files.h"
#include "unittests/support/PngBytes.h"
#include "vx/base/PNG.h"
#include "vx/base/PNM.h"
#include "vx/base/ResourcePaths.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace std::string_literals;
using support::failureOf;
using support::pngFile;
using testing::HasSubstr;
using vx::Image;
using vx::PixelFormat;

namespace {

std::string bytesOf(const Image& image) {
    return {image.data(), image.data() + image.byteCount()};
}

struct ImageFiles : testing::Test {
    ImageFiles() { vx::ResourcePaths::instance()->readPath = dir.path(); }

    Image read(const std::string& bytes, bool flipRows = false) {
        dir.write("in.png", bytes);
        return vx::PNG::readPNG("in.png", flipRows);
    }

    support::TempDir dir;
};

}  // namespace

TEST(Image, RefusesASizeThatIsNegativeOrDoesNotFit) {
    Image image(4, 4, 7);
    EXPECT_EQ(Image(4, 4, PixelFormat::NONE).data(), nullptr);
    for (const auto& [width, height] :
         {std::pair(-1, -1), {-1, 0}, {32768, 32768}, {65536, 16385}, {INT32_MAX, INT32_MAX}}) {
        EXPECT_THROW(image.init(width, height, PixelFormat::RGBA8), std::length_error) << width;
    }
    EXPECT_EQ(image.width(), 4);
    EXPECT_EQ(image.byteCount(), 16u);
}

TEST_F(ImageFiles, ReadsTheThreeLayouts) {
    const struct {
        char colorType;
        int format, width;
    } cases[] = {{6, PixelFormat::RGBA8, 3}, {2, PixelFormat::RGB8, 4}, {0, PixelFormat::GRAY8, 12}};
    for (const auto& c : cases) {
        const std::string file = pngFile(c.width, 2, 8, c.colorType, "\0top row.....\0bottom row.."s);
        const Image image = read(file);
        EXPECT_EQ(std::tuple(image.format(), image.width(), image.height()), std::tuple(c.format, c.width, 2));
        EXPECT_EQ(bytesOf(image), "top row.....bottom row..");
        EXPECT_EQ(bytesOf(read(file, true)), "bottom row..top row.....");
    }
}

TEST_F(ImageFiles, RefusesWhatItCannotRead) {
    for (const std::string& bytes : {""s, "\x89PNG\r"s, "\xFF\xD8\xFF\xE0 JFIF"s}) {
        EXPECT_THROW(read(bytes), vx::PNG::InvalidPNGFileException);
    }
    for (const auto& [depth, colorType] : {std::pair(8, 3), {16, 2}, {8, 4}, {1, 0}}) {
        EXPECT_THROW(read(pngFile(1, 1, depth, colorType, "\0pixels"s)), vx::PNG::UnsupportedPNGPixelFormatException);
    }
    // In 32 bits this header's byte count would be 262144, the length of one row.
    EXPECT_THROW(read(pngFile(65536, 16385, 8, 6, "") + std::string(5 << 20, 0)), std::length_error);
}

TEST_F(ImageFiles, ASmallFileCannotClaimGigabytes) {
    const size_t headerEnd = 33;
    const std::string longText = pngFile(1, 1, 8, 0, "").substr(0, headerEnd) + support::bigEndian(0x63000003) + "tEXt";
    EXPECT_THAT(failureOf<std::runtime_error>([&] { read(longText); }), HasSubstr("cut short"));
    EXPECT_THAT(failureOf<std::length_error>([&] { read(pngFile(23170, 23170, 8, 6, "")); }), HasSubstr("too small"));
    EXPECT_NO_THROW(read(pngFile(4095, 4096, 8, 0, std::string(4096 * 4096, 0)))) << "as well packed as can be";
#ifndef _WIN32
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 1 << 20) << "KiB";
#endif
}

TEST_F(ImageFiles, AFileCutShortAnywhereInItsPixelsIsAnError) {
    const std::string file = pngFile(2, 2, 8, 0, "\0ab\0cd"s);
    const size_t endChunk = 12;
    for (size_t length = 8; length < file.size() - endChunk; ++length) {
        EXPECT_THAT(failureOf<std::runtime_error>([&] { read(file.substr(0, length)); }), HasSubstr("cut short"));
    }
    EXPECT_THROW(read(pngFile(2, 3, 8, 0, "\0ab\0cd"s)), std::runtime_error);
}

TEST_F(ImageFiles, WritesPngWithItsTextChunks) {
    for (const int format : {PixelFormat::RGBA8, PixelFormat::RGB8, PixelFormat::GRAY8}) {
        Image image(3, 2, format);
        std::iota(image.data(), image.data() + image.byteCount(), 'a');
        vx::PNG::writePNG(image, dir.path("out.png"), true);
        EXPECT_EQ(bytesOf(vx::PNG::readPNG("out.png", true)), bytesOf(image));
        EXPECT_THAT(support::readFile(dir.path("out.png")),
                    HasSubstr(support::pngChunk("tEXt", "Title\0Output Image"s) +
                              support::pngChunk("tEXt", "Software\0Tervalo"s)));
    }
    EXPECT_THROW(vx::PNG::writePNG({1, 1, 7}, dir.path("out.png"), false), vx::PNG::ImproperImageObjectException);
    EXPECT_THROW(vx::PNG::writePNG({0, 0, PixelFormat::RGB8}, dir.path("out.png"), false), std::runtime_error);
}

TEST_F(ImageFiles, WritesPnm) {
    const unsigned char bytes[] = "rgbaRGBA";
    vx::writePNM(dir.path("out"), bytes, 2, 1, 4);
    EXPECT_EQ(support::readFile(dir.path("out.ppm")), "P6\n2\n1\n255\nrgbRGB");

    const float values[] = {0.0f, 0.5f, 1.0f, 1.5f, 1e30f, NAN};
    vx::writePNM(dir.path("out"), values, 3, 2, 1);
    EXPECT_EQ(support::readFile(dir.path("out.pgm")), "P5\n3\n2\n255\n\0\x80\xFF\x7F\0\0"s);
    EXPECT_THROW(vx::writePNM(dir.path("out"), bytes, 2, 1, 2), std::invalid_argument);
}

TEST_F(ImageFiles, ReportsAFileThatCannotBeWritten) {
    const Image image(1, 1, PixelFormat::GRAY8);
    const auto expectBothFail = [&](const std::string& base, const char* text) {
        EXPECT_EQ(failureOf<std::runtime_error>([&] { vx::PNG::writePNG(image, base + ".pgm", false); }), text);
        EXPECT_EQ(failureOf<std::runtime_error>([&] { vx::writePNM(base, image.data(), 1, 1, 1); }), text);
    };
    expectBothFail(dir.path("missing/out"), "FILE_OPEN_FAILED");
#ifndef _WIN32
    std::filesystem::create_symlink("/dev/full", dir.path("full.pgm"));
    expectBothFail(dir.path("full"), "FILE_WRITE_FAILED");
#endif
}
