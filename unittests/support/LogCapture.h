#pragma once

#include <string>
#include <vector>

#include "platform/zolbase_core/Logger.h"

namespace support {

// Collects the log for as long as it lives, in place of the sink before it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    void clear();

    std::vector<std::string> lines;  // of every severity
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    zol::log::Logger::Sink previous;
};

}  // namespace support
