#include "host/ProgressLine.h"

#include <unistd.h>

#include <cstdio>

using zol::log::Logger;

namespace host {

ProgressLine::ProgressLine() : onTerminal(isatty(STDERR_FILENO)) {
    logSink = Logger::setSink([this](zol::log::Severity::enum_type severity, const char* text) {
        const std::lock_guard lock(mutex);
        erase();
        logSink(severity, text);
    });
}

ProgressLine::~ProgressLine() {
    Logger::setSink(logSink);
    erase();
}

void ProgressLine::show(unsigned frames, double seconds) {
    if (!onTerminal) return;
    const std::lock_guard lock(mutex);
    // The cursor rests at the start, so that the terminal's echo of Ctrl-C falls on what is overwritten next.
    width = std::fprintf(stderr, "\rframes shown: %u, seconds: %.1f \r", frames, seconds);
    std::fflush(stderr);
}

void ProgressLine::coverEcho() {
    if (!onTerminal) return;
    const std::lock_guard lock(mutex);
    std::fputc('\r', stderr);
}

void ProgressLine::erase() {
    if (width > 0) std::fprintf(stderr, "\r%*s\r", width, "");
    width = 0;
}

}  // namespace host
