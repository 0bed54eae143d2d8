#pragma once

#include <functional>

#include "zolbase_core_export.h"

namespace zol::log {

struct Severity {
    enum enum_type { Info = 3, Warning = 4, Error = 5 };
};

// The log of the whole process. Any thread may write; the sink sees one line at a time.
class ZOLBASE_CORE_EXPORT Logger {
public:
    using Sink = std::function<void(Severity::enum_type severity, const char* text)>;

    static void log(Severity::enum_type severity, const char* text);

    // Returns the sink that it replaces. The first sink writes to standard error; an empty one drops the lines.
    static Sink setSink(Sink sink);
};

}  // namespace zol::log
