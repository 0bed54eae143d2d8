#include "frameworks/zbfkit/schemas/Fields.h"

#include <climits>
#include <cmath>
#include <stdexcept>

using zol::JsonValue;

namespace zbf::fields {
namespace {

const JsonValue& required(const JsonValue& object, const char* key, const std::string& parentPath, KindTest isKind) {
    const JsonValue& value = object[key];
    if (value.isNull()) throw std::runtime_error("Value of required field is null: '" + parentPath + key + "'");
    if (!(value.*isKind)()) throwWrongType(parentPath + key);
    return value;
}

}  // namespace

int intOf(const JsonValue& value, int fallback) {
    const double number = value.numberD(fallback);
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

std::string textOf(const JsonValue& value) {
    return value.stringD("");
}

int requiredInt(const JsonValue& object, const char* key, const std::string& parentPath) {
    return intOf(required(object, key, parentPath, &JsonValue::isNumber), 0);
}

std::string requiredText(const JsonValue& object, const char* key, const std::string& parentPath) {
    return required(object, key, parentPath, &JsonValue::isString).string();
}

void throwWrongType(const std::string& path) {
    throw std::runtime_error("Type of required field  is incorrect: '" + path + "'");
}

void throwWrongValue(const std::string& path) {
    throw std::runtime_error("Value of required field is incorrect: '" + path + "'");
}

std::string typeText(const JsonValue& object) {
    if (!object["type"].isString()) throw std::runtime_error("Type of required field is incorrect: 'type'");
    return object["type"].string();
}

}  // namespace zbf::fields
