#pragma once

#include <exception>
#include <string>

namespace support {

// The first line of the text that `action` throws as an `Exception`: the reason, without the source position.
template <class Exception = std::exception, class Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const Exception& exception) {
        const std::string text = exception.what();
        return text.substr(0, text.find('\n'));
    }
    return "(nothing thrown)";
}

}  // namespace support
