#include "vx/base/WorkSize.h"

#include <gmock/gmock.h>

#include <climits>

#include "unittests/support/LogCapture.h"

using testing::ElementsAre;
using vx::WorkSize;

namespace {

std::string textOf(const std::vector<WorkSize>& sizes) {
    std::string text;
    for (const WorkSize& size : sizes) text += size.toString();
    return text;
}

}  // namespace

TEST(WorkSize, ComputesOnTheComponentsInUse) {
    WorkSize clamped(1, 2048, 7, 7);
    clamped.clamp({1024, 1, 1});
    const std::pair<WorkSize, const char*> cases[] = {
        {WorkSize(), "{1}"},
        {clamped, "{1024}"},
        {WorkSize(512, 512) / WorkSize(16, 0, 1), "{32, 0}"},
        {WorkSize(10, 10, 10) % WorkSize(4, 0, 3), "{2, 0, 1}"},
        {WorkSize(1, 2, 3) + WorkSize(4, 5, 6), "{5, 7, 9}"},
        {WorkSize(1) - WorkSize(2), "{18446744073709551615}"},
        {vx::linearWorkSize({4, 5, 6}), "{120}"},
        {vx::squareWorkSize(WorkSize(512)), "{23, 22}"},
        {vx::squareWorkSize(WorkSize(0)), "{0, 0}"},
        {vx::pow2WorkSize2D(WorkSize(1000)), "{32, 16}"},
        {vx::pow2WorkSize2D(WorkSize(1024)), "{32, 32}"},
        {vx::pow2WorkSize2D(WorkSize(8)), "{4, 2}"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(size.toString(), text);
    EXPECT_EQ(clamped.y(), 7u);
    EXPECT_EQ(clamped.product(), 1024u);
    EXPECT_TRUE(clamped.isDivisibleBy({32, 2}));
    EXPECT_FALSE(WorkSize(32, 7).isDivisibleBy({32, 2}));
}

TEST(WorkSize, CountsWholeGroupsAndWarnsOfTheRest) {
    const support::LogCapture log;
    EXPECT_EQ(vx::groupCount({512, 512}, {16, 16, 1}).toString(), "{32, 32}");
    EXPECT_EQ(vx::groupCount(WorkSize(1000), WorkSize(64)).toString(), "{15}");
    vx::groupCount({1ull << 32, 1ull << 31}, {3, 1});
    EXPECT_THAT(log.warnings,
                ElementsAre("[WorkSize]: Worksize padding may needed: global(1000,1,1), local((64,1,1)",
                            "[WorkSize]: Worksize padding may needed: global(0,-2147483648,1), local((3,1,1)"));
}

TEST(WorkSize, ListsCandidates) {
    EXPECT_EQ(textOf(vx::pow2Candidates1D(1000, 64)), "{512}{256}{128}{64}");
    EXPECT_EQ(textOf(vx::pow2Candidates1D(20, 0)), "{16}{8}");
    EXPECT_EQ(textOf(vx::candidates2D(100)), "{8, 8}{4, 8}{8, 4}");

    std::vector<WorkSize> list;
    vx::divisibleCandidates1D(256, 96, list);
    vx::divisibleCandidates2D(1024, 32, 16, list);
    vx::divisibleCandidates2D(64, 7, 7, list);
    EXPECT_EQ(textOf(list), "{32}{32, 16}{16, 16}{16, 8}{8, 16}{8, 8}{8, 8}");
}

TEST(WorkSize, RoundsIntegers) {
    const struct {
        int a, b, down, up;
    } cases[] = {{7, 4, 4, 8},    {8, 4, 8, 8}, {-1, 4, -4, 0},
                 {-4, 4, -4, -4}, {5, 0, 0, 0}, {INT_MIN, 2, INT_MIN, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(vx::roundDown(c.a, c.b), c.down) << c.a;
        EXPECT_EQ(vx::roundUp(c.a, c.b), c.up) << c.a;
    }
    EXPECT_THAT((std::array{vx::floorPow2(0), vx::floorPow2(6), vx::floorPow2(1024)}), ElementsAre(0, 4, 1024));
    EXPECT_THAT((std::array{vx::divideRoundUp(8, 4), vx::divideRoundUp(9, 4), vx::divideRoundUp(9, 0)}),
                ElementsAre(2, 3, 0));
}
