#pragma once

#include <string>

#include "frameworks/zbfkit/schemas/ResultGroup.h"
#include "unittests/support/Json.h"

namespace support {

// A result text as a host reads it. One that does not parse, or lacks a field, throws.
inline zbf::ResultGroup groupOf(const std::string& resultJson) {
    zbf::ResultGroup group;
    group.fromJson(parse(resultJson));
    return group;
}

inline zbf::Result resultOf(const std::string& resultJson) {
    return groupOf(resultJson).results().at(0);
}

// Such as "OK" or "FAILED: the reason", without the source position.
inline std::string outcomeOf(const std::string& resultJson) {
    const zbf::Result result = resultOf(resultJson);
    const std::string& error = result.errorString();
    return result.statusToString() + (error.empty() ? "" : ": " + error.substr(0, error.find('\n')));
}

}  // namespace support
