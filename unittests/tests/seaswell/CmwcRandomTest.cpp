#include "tests/seaswell/CmwcRandom.h"

#include <gmock/gmock.h>

#include <algorithm>

TEST(CmwcRandom, GivesEveryProcessTheSameWords) {
    std::vector<uint32_t> words(5000);
    std::generate(words.begin(), words.end(), CmwcRandom::next);
    EXPECT_THAT((std::array{words[0], words[1], words[2], words[4999]}),
                testing::ElementsAre(4282096046, 355238189, 722992366, 2908896690));
}
