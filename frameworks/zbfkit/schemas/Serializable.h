#pragma once

#include <string>

#include "platform/zolbase_core/JsonValue.h"

namespace zbf {

// The base of the descriptor's and the result's classes, all of which are plain values.
class Serializable {
public:
    virtual ~Serializable() = default;

    // Throws std::runtime_error at the first field that breaks a rule; those before it keep their new values.
    virtual void fromJson(const zol::JsonValue& json) = 0;
    virtual zol::JsonValue toJson() const = 0;

    // False for bad syntax or a broken rule, with the reason in `error` unless that is null.
    bool fromJsonString(const std::string& text, std::string* error);
    std::string toJsonString(bool indented) const;
};

inline bool fromJsonString(const std::string& text, Serializable& object, std::string* error) {
    return object.fromJsonString(text, error);
}

}  // namespace zbf
