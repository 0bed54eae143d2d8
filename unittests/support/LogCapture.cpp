#include "unittests/support/LogCapture.h"

using zol::log::Logger;
using zol::log::Severity;

namespace support {

LogCapture::LogCapture() {
    previous = Logger::setSink([this](Severity::enum_type severity, const char* text) {
        lines.emplace_back(text);
        if (severity == Severity::Warning) warnings.emplace_back(text);
        if (severity == Severity::Error) errors.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    Logger::setSink(previous);
}

void LogCapture::clear() {
    lines.clear();
    warnings.clear();
    errors.clear();
}

}  // namespace support
