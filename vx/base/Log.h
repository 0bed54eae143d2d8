#pragma once

#include <string>

#include "platform/zolbase_core/Format.h"
#include "platform/zolbase_core/Logger.h"

// Log lines, and the number texts that go into them. Each "%s" of a format takes the next argument.
namespace vx {

template <class... Args>
void logLine(zol::log::Severity::enum_type severity, const std::string& format, const Args&... args) {
    zol::log::Logger::log(severity, zol::FormatStrHelper(format).run(args...).c_str());
}

template <class... Args>
void logInfo(const std::string& format, const Args&... args) {
    logLine(zol::log::Severity::Info, format, args...);
}

template <class... Args>
void logWarning(const std::string& format, const Args&... args) {
    logLine(zol::log::Severity::Warning, format, args...);
}

template <class... Args>
void logError(const std::string& format, const Args&... args) {
    logLine(zol::log::Severity::Error, format, args...);
}

// Right-aligned in `width` characters, and never cut.
std::string toString(unsigned value, int width, char fill);
std::string toString(float value, int width, int precision, char fill);
std::string toString(int value);

}  // namespace vx
