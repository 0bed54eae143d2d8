#include <gmock/gmock.h>

#include "unittests/support/Failure.h"
#include "unittests/support/Files.h"
#include "unittests/support/LogCapture.h"
#include "vx/base/BaseRenderer.h"
#include "vx/base/Exception.h"
#include "vx/base/Log.h"
#include "vx/base/ResourcePaths.h"
#include "vx/base/Stopwatch.h"
#include "vx/base/TestBaseVX.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Exception, EndsWithItsPlace) {
    EXPECT_STREQ(vx::Exception("why", "a.cpp", 4294967295).what(), "why\nfile: a.cpp, line: 4294967295\n");
    EXPECT_THAT([] { VX_THROW(""); }, testing::ThrowsMessage<vx::Exception>(testing::StartsWith("\nfile: unittests/")));
}

TEST(NumberTexts, AreRightAlignedAndNeverCut) {
    EXPECT_EQ(vx::toString(7u, 4, '0'), "0007");
    EXPECT_EQ(vx::toString(12345u, 4, '0'), "12345");
    EXPECT_EQ(vx::toString(-1.5f, 6, 2, ' '), " -1.50");
    EXPECT_EQ(vx::toString(99.999f, 4, 2, ' '), "100.00");
    EXPECT_EQ(vx::toString(0.005f, 6, 2, ' '), "  0.00");
    EXPECT_EQ(vx::toString(-12), "-12");
}

TEST(NumberTexts, IgnoreTheHostsLocale) {
    struct Grouped : std::numpunct<char> {
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Grouped));
    EXPECT_EQ(vx::toString(1234u, 4, '0'), "1234");
    EXPECT_EQ((zol::format("%s") % 25000).str(), "25000");
    std::locale::global(before);
}

TEST(Stopwatch, AddsUpClosedIntervals) {
    vx::Stopwatch watch;
    for (const unsigned least : {5, 10}) {
        watch.start();
        const unsigned before = watch.elapsedUs();
        vx::TestBaseVX::sleepMs(7);
        EXPECT_EQ(watch.elapsedUs(), before);
        watch.stop();
        EXPECT_GE(watch.elapsedMs(), least);
    }
    watch.reset();
    EXPECT_EQ(watch.elapsedUs(), 0u);
}

TEST(Stopwatch, TruncatesAndWrapsAt32Bits) {
    vx::Stopwatch watch;
    watch.accumulatedTicks = vx::Stopwatch::frequency * 3 / 2000;
    EXPECT_EQ(watch.elapsedMs(), 1u);
    EXPECT_EQ(watch.elapsedUs(), 1500u);
    watch.accumulatedTicks = vx::Stopwatch::frequency * 4295;
    EXPECT_EQ(watch.elapsedUs(), 4295000000u - 4294967296u);
}

TEST(ResourcePaths, OpensBytesBelowTheReadPath) {
    const support::TempDir dir;
    dir.write("a/b", "1\r\n2");
    vx::ResourcePaths* paths = vx::ResourcePaths::instance();
    paths->readPath = dir.path("a");

    size_t size = 0;
    const auto stream = paths->openFile("b", size);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), "1\r\n2");

    const support::LogCapture log;
    EXPECT_EQ(support::failureOf<std::runtime_error>([&] { paths->openFile("/%s"); }), "FILE_OPEN_FAILED");
    EXPECT_THAT(log.lines, ElementsAre("File not found: " + dir.path("a//%s")));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(ResourcePaths, OpenResourceReportsAMissingFileOnlyWhenAsked) {
    const support::TempDir dir;
    const std::string path = dir.write("file", "abc");
    const support::LogCapture log;
    size_t size = 9;
    EXPECT_EQ(vx::OpenResource("quiet", false), nullptr);
    EXPECT_EQ(vx::OpenResource("loud", size, true), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_THAT(log.lines, ElementsAre("OpenResource: quiet", "OpenResource: loud", "File not found: loud"));

    const std::unique_ptr<std::istream> stream(vx::OpenResource(path.c_str(), size, true));
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(stream->get(), 'a');
    EXPECT_THAT(log.errors, ElementsAre("File not found: loud"));
}

TEST(BaseRenderer, DescribesItsTextureAndBufferWithoutAnyApi) {
    vx::BaseRenderer renderer;
    renderer.init(640, 480, 1280, 720, vx::kPixelModeRGBA8, 0);
    const vx::BaseTexture2D& texture = *renderer.texture();
    EXPECT_EQ(std::tuple(texture.format, texture.width, texture.height, texture.name), std::tuple(5, 640u, 480u, 0u));
    EXPECT_EQ(renderer.buffer(), nullptr);

    const float data[12] = {};
    renderer.createBuffer(0, 0, 3, 0, data);
    EXPECT_EQ(renderer.buffer()->size, 48u);
    EXPECT_EQ(renderer.buffer()->data, data);
}
