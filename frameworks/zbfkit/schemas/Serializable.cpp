#include "frameworks/zbfkit/schemas/Serializable.h"

#include <exception>

namespace zbf {

bool Serializable::fromJsonString(const std::string& text, std::string* error) {
    try {
        zol::JsonValue json;
        json.fromString(text.c_str(), zol::Result::throwing());
        fromJson(json);
        return true;
    } catch (const std::exception& exception) {
        if (error) *error = exception.what();
        return false;
    }
}

std::string Serializable::toJsonString(bool indented) const {
    std::string text;
    toJson().toString(text, indented);
    return text;
}

}  // namespace zbf
