#pragma once

#include <string>
#include <vector>

#include "platform/zolbase_core/JsonValue.h"

// Typed access to one member of a JSON object. No kind is converted into another: a member that is missing or of
// another kind gives the fallback, or std::runtime_error where there is none.
namespace zbf {

double jsonNumber(const zol::JsonValue& object, const std::string& key);
double jsonNumber(const zol::JsonValue& object, const std::string& key, double fallback);
bool jsonBool(const zol::JsonValue& object, const std::string& key);
bool jsonBool(const zol::JsonValue& object, const std::string& key, bool fallback);
std::string jsonString(const zol::JsonValue& object, const std::string& key);
std::string jsonString(const zol::JsonValue& object, const std::string& key, const char* fallback);

std::vector<std::string> jsonStringArray(const zol::JsonValue& object, const std::string& key);
std::vector<double> jsonNumberArray(const zol::JsonValue& object, const std::string& key);
std::vector<bool> jsonBoolArray(const zol::JsonValue& object, const std::string& key);

}  // namespace zbf
