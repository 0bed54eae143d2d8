#include "platform/zolbase_core/Logger.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace zol::log {
namespace {

const char* prefixOf(Severity::enum_type severity) {
    switch (severity) {
        case Severity::Warning: return "warning: ";
        case Severity::Error: return "error: ";
        default: return "";
    }
}

void writeToStandardError(Severity::enum_type severity, const char* text) {
    // One write, so that other users of the stream cannot cut into the line.
    const std::string line = prefixOf(severity) + std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

std::mutex sinkMutex;
Logger::Sink currentSink = writeToStandardError;

}  // namespace

void Logger::log(Severity::enum_type severity, const char* text) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) currentSink(severity, text);
}

Logger::Sink Logger::setSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace zol::log
