#pragma once

#include <string>

#include "frameworks/zbfkit/schemas/Result.h"
#include "host/Failure.h"
#include "host/Run.h"
#include "platform/zolbase_core/Logger.h"

namespace host {

// The closing lines of a run: its score, or its error and what to do about it. A result does not tell every cause, so
// this listens to the log for as long as it lives. It must exist before the test does.
class Verdict {
public:
    // Both are borrowed.
    Verdict(const Module& module, const Window& window);
    Verdict(const Verdict&) = delete;
    Verdict& operator=(const Verdict&) = delete;
    ~Verdict();

    ExitCode announce(const Outcome& outcome) const;

private:
    void advise(const zbf::Result& failed) const;

    const Module& module;
    const Window& window;
    zol::log::Logger::Sink logSink;
    bool noDevice = false;
    bool sharingFailed = false;
};

}  // namespace host
