#pragma once

#include <string>

#include "platform/zolbase_core/JsonValue.h"

namespace support {

inline zol::JsonValue parse(const std::string& text) {
    zol::JsonValue value;
    value.fromString(text.c_str(), zol::Result::throwing());
    return value;
}

inline std::string print(const zol::JsonValue& value) {
    std::string text;
    value.toString(text, false);
    return text;
}

}  // namespace support
