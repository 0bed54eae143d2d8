#include <gmock/gmock.h>

#include <sstream>
#include <thread>

#include "platform/zolbase_core/Format.h"
#include "platform/zolbase_core/Logger.h"

using zol::FormatStrHelper;

TEST(Format, FillsPlaceholdersInOrderAndLeavesTheRest) {
    const char name[256] = "device";
    const auto* glText = reinterpret_cast<const unsigned char*>("4.5");
    EXPECT_EQ(FormatStrHelper("%s %d %s %s").run(name, -3, glText, 1ull << 40), "device -3 4.5 1099511627776");
    EXPECT_EQ(FormatStrHelper("%s %s %s").run(25000.0f, 0.00001f, 1234567.0), "25000 1e-05 1.23457e+06");
    EXPECT_EQ(FormatStrHelper("%s, %s, %s").run("%s", 2), "%s, 2, %s");
    EXPECT_EQ(FormatStrHelper("%n %% %5d %").run(1), "%n %% %5d %");
    EXPECT_EQ(FormatStrHelper(std::string("100%d")).run(), "100%d");
}

TEST(Logger, WritesWholeLinesToStandardErrorFromAnyThread) {
    constexpr int kLinesEach = 200;
    const std::string texts[] = {std::string(300, 'a'), std::string(300, 'b'), std::string(300, 'c')};

    testing::internal::CaptureStderr();
    std::vector<std::thread> threads;
    for (const std::string& text : texts) {
        threads.emplace_back([&text] {
            for (int i = 0; i < kLinesEach; ++i) zol::log::Logger::log(zol::log::Severity::Info, text.c_str());
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::istringstream output(testing::internal::GetCapturedStderr());
    int count = 0;
    for (std::string line; std::getline(output, line); ++count) ASSERT_THAT(line, testing::AnyOfArray(texts));
    EXPECT_EQ(count, 3 * kLinesEach);
}
