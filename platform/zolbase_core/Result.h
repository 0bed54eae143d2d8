#pragma once

#include <string>

#include "zolbase_core_export.h"

namespace zol {

// Receives the failure of an operation. An ordinary object keeps it; the throwing one throws it instead.
class ZOLBASE_CORE_EXPORT Result {
public:
    static Result s_throwingResult;

    static Result* throwingInstance() { return &s_throwingResult; }
    static Result& throwing() { return *throwingInstance(); }

    // The throwing object throws std::runtime_error and stays unchanged, so all threads can share it.
    void fail(const std::string& reason);

    bool ok() const { return !failed; }
    const std::string& error() const { return errorText; }

private:
    bool failed = false;
    std::string errorText;
};

}  // namespace zol
