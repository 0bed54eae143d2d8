#pragma once

#include <stdexcept>
#include <string>

namespace host {

enum ExitCode { kOk = 0, kFailed = 1, kCannotStart = 2, kCancelled = 130 };

// Ends the program with one line that says why.
struct Failure : std::runtime_error {
    Failure(ExitCode code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    ExitCode code;
};

}  // namespace host
