#include "frameworks/zbfkit/schemas/Lookups.h"

#include <stdexcept>

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {
namespace {

const JsonValue& scalar(const JsonValue& object, const std::string& key, fields::KindTest isKind) {
    const JsonValue& member = object.find(key.c_str());
    if (!(member.*isKind)()) throw std::runtime_error("'" + key + "' not set or invalid type");
    return member;
}

template <class T, class Content>
std::vector<T> array(const JsonValue& object, const std::string& key, fields::KindTest isKind,
                     Content (JsonValue::*content)() const, const char* wrongKind) {
    const JsonValue& member = object.find(key.c_str());
    if (!member.isArray()) throw std::runtime_error("'" + key + "' not set or not array type");
    std::vector<T> list;
    fields::appendElements(list, member, [&](const JsonValue& element) {
        if (!(element.*isKind)()) throw std::runtime_error(wrongKind);
        return (element.*content)();
    });
    return list;
}

}  // namespace

double jsonNumber(const JsonValue& object, const std::string& key) {
    return scalar(object, key, &JsonValue::isNumber).number();
}

double jsonNumber(const JsonValue& object, const std::string& key, double fallback) {
    return object.find(key.c_str()).numberD(fallback);
}

bool jsonBool(const JsonValue& object, const std::string& key) {
    return scalar(object, key, &JsonValue::isBoolean).boolean();
}

bool jsonBool(const JsonValue& object, const std::string& key, bool fallback) {
    return object.find(key.c_str()).booleanD(fallback);
}

std::string jsonString(const JsonValue& object, const std::string& key) {
    return scalar(object, key, &JsonValue::isString).string();
}

std::string jsonString(const JsonValue& object, const std::string& key, const char* fallback) {
    return object.find(key.c_str()).stringD(fallback);
}

std::vector<std::string> jsonStringArray(const JsonValue& object, const std::string& key) {
    return array<std::string>(object, key, &JsonValue::isString, &JsonValue::string,
                              "array element is not type of string");
}

std::vector<double> jsonNumberArray(const JsonValue& object, const std::string& key) {
    return array<double>(object, key, &JsonValue::isNumber, &JsonValue::number, "array element is not number value");
}

std::vector<bool> jsonBoolArray(const JsonValue& object, const std::string& key) {
    return array<bool>(object, key, &JsonValue::isBoolean, &JsonValue::boolean, "array element is not boolean value");
}

}  // namespace zbf
