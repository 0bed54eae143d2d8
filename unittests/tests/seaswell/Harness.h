#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/zbfkit/TestBase.h"
#include "frameworks/zbfkit/schemas/Descriptor.h"
#include "unittests/support/Files.h"
#include "unittests/support/LogCapture.h"

// The least that a host does for a test: a descriptor, a journal and a context whose swaps a case can watch.
class Harness : public HostContext {
public:
    Harness();
    virtual ~Harness();

    // Changes raw_config, which starts as one frame without warm-up.
    void set(const char* key, const std::string& json);

    // Takes the test over, and hands it the descriptor and this context.
    zbf::TestBase& adopt(zbf::TestBase* newTest);

    // The whole life of a test. Returns its outcome, followed by what terminate threw, if anything.
    std::string play(zbf::TestBase* newTest);

    // Such as "testBegin endTest", since the last call.
    std::string takeJournal();

    void makeCurrent() override {}
    void swapBuffers() override;

    support::TempDir dir;
    support::LogCapture log;
    zbf::Descriptor descriptor;  // with a view of size 0, which spares the time of drawing
    std::function<void()> onSwap;
    std::unique_ptr<zbf::TestBase> test;
    std::string resultJson;  // of the last play
};
