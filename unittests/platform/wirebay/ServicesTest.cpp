#include "platform/wirebay/Services.h"

#include <gmock/gmock.h>

#include "unittests/support/Files.h"

TEST(ResultsService, AppendsOneJsonLineForEachReport) {
    const support::TempDir dir;
    wirebay::Services& services = wirebay::Services::instance();
    services.setUp(dir.write("journal", "earlier\n"));
    EXPECT_TRUE(services.initialized());
    EXPECT_TRUE(services.testBegin("{\n  \"version\": 1\n}").good());
    EXPECT_TRUE(services.endTest("no \"JSON\"\n").good());
    EXPECT_EQ(support::readFile(dir.path("journal")), R"(earlier
{"event":"testBegin","descriptor":{"version":1}}
{"event":"endTest","result":"no \"JSON\"\n"}
)");
}

TEST(ResultsService, StartsANewLineAfterAWriteThatWasCutShort) {
    const support::TempDir dir;
    wirebay::Services& services = wirebay::Services::instance();
    const std::string earlier = "{}\n{\"event\":\"endT";
    services.setUp(dir.write("journal", earlier));
    EXPECT_TRUE(services.testBegin("1").good());
    EXPECT_EQ(support::readFile(dir.path("journal")), earlier + "\n{\"event\":\"testBegin\",\"descriptor\":1}\n");
}

TEST(ResultsService, RefusesWhatItCouldNotWrite) {
    const support::TempDir dir;
    wirebay::Services& services = wirebay::Services::instance();
    std::vector<std::string> journals = {dir.path("missing/journal"), dir.path(), ""};
#ifndef _WIN32
    journals.insert(journals.begin(), "/dev/full");
#endif
    for (const std::string& journal : journals) {
        services.setUp(journal);
        EXPECT_FALSE(services.testBegin("{}").good()) << journal;
        EXPECT_FALSE(services.endTest("{}").good()) << journal;
        EXPECT_THAT(services.lastError(), testing::HasSubstr(journal));
    }
    EXPECT_FALSE(services.initialized());
}
