#include "unittests/tests/seaswell/Harness.h"

#include <sstream>

#include "platform/wirebay/Services.h"
#include "unittests/support/Failure.h"
#include "unittests/support/Results.h"

Harness::Harness() {
    wirebay::Services::instance().setUp(dir.write("journal", ""));
    descriptor.fromJson(support::parse(support::readFile(support::dataDir() + "seaswell.json")));
    descriptor.env().setReadPath(support::dataDir());
    descriptor.env().setWidth(0);
    descriptor.env().setHeight(0);
    set("iterCount", "1");
    set("warmup", "false");
}

Harness::~Harness() {
    wirebay::Services::instance().setUp("");
}

void Harness::set(const char* key, const std::string& json) {
    zol::JsonValue rawConfig = descriptor.rawConfig();
    rawConfig[key] = support::parse(json);
    descriptor.setRawConfig(rawConfig);
}

zbf::TestBase& Harness::adopt(zbf::TestBase* newTest) {
    test.reset(newTest);
    if (test->descriptorJson().empty()) test->setDescriptorJson(descriptor.toJsonString(false));
    test->setHostContext(this);
    return *test;
}

std::string Harness::play(zbf::TestBase* newTest) {
    if (adopt(newTest).init()) test->run();
    resultJson = test->resultJson();
    std::string outcome = resultJson.empty() ? "no result" : support::outcomeOf(resultJson);

    bool terminated = false;
    const std::string thrown = support::failureOf([&] { terminated = test->terminate(); });
    if (!terminated) outcome += ", then " + thrown;
    test.reset();
    return outcome;
}

std::string Harness::takeJournal() {
    std::istringstream lines(support::readFile(dir.path("journal")));
    dir.write("journal", "");
    std::string events;
    for (std::string line; std::getline(lines, line);) {
        events += (events.empty() ? "" : " ") + std::string(support::parse(line)["event"].string());
    }
    return events;
}

void Harness::swapBuffers() {
    if (onSwap) onSwap();
}
