#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "zolbase_core_export.h"

namespace zol {

// A text whose "%s" and "%d" placeholders are filled in order. An argument prints as a stream prints it.
class ZOLBASE_CORE_EXPORT format {
public:
    explicit format(std::string text);

    template <class T>
    format& operator%(const T& value) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());  // whatever the host has made the global one
        stream << value;
        arguments.push_back(stream.str());
        return *this;
    }

    // A placeholder without an argument, and any other "%", stays as it stands: foreign texts are safe as formats.
    std::string str() const;

private:
    std::string text;
    std::vector<std::string> arguments;
};

// Formats in one call: FormatStrHelper("%s of %s").run(1, 2).
class ZOLBASE_CORE_EXPORT FormatStrHelper : public format {
public:
    explicit FormatStrHelper(const char* text);
    explicit FormatStrHelper(const std::string& text);

    std::string run();

    template <class... Args>
    std::string run(const Args&... args) {
        return (*this % ... % args).str();
    }
};

}  // namespace zol
