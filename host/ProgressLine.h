#pragma once

#include <mutex>

#include "platform/zolbase_core/Logger.h"

namespace host {

// One line on standard error that is rewritten in place, and makes way for the log. It shows only on a terminal.
class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine();

    void show(unsigned frames, double seconds);
    // Lets the next line take the place of the "^C" that the terminal has printed.
    void coverEcho();

private:
    void erase();

    bool onTerminal;
    zol::log::Logger::Sink logSink;
    std::mutex mutex;
    int width = 0;
};

}  // namespace host
