#pragma once

#include <string>

#include "wirebay_export.h"

namespace wirebay {

class Status {
public:
    explicit Status(bool accepted) : accepted(accepted) {}

    bool good() const { return accepted; }

private:
    bool accepted;
};

// The results service: a journal file that gets one JSON line when a test begins and one when it ends.
// The host sets it up, and tests report to it. For one thread at a time.
class WIREBAY_EXPORT Services {
public:
    static Services& instance();

    // An empty path takes the service down again.
    void setUp(const std::string& journalPath);
    bool initialized() const;

    // Good only when the record was written and flushed, on a line of its own.
    Status testBegin(const std::string& descriptorJson);
    Status endTest(const std::string& resultJson);

    // Why the latest report was refused; empty when it was not.
    const std::string& lastError() const;

private:
    Services() = default;

    Status append(const char* event, const char* key, const std::string& text);

    std::string journal;
    std::string error;
};

}  // namespace wirebay
