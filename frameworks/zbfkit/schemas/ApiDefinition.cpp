#include "frameworks/zbfkit/schemas/ApiDefinition.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

namespace {

struct ApiRow {
    int type;
    const char* text;
    const char* readableName;
};

constexpr char kUnknownApi[] = "Unknown API ";

constexpr ApiRow kApis[] = {
    {ApiType::GL, "GL", "OpenGL "},   {ApiType::ES, "ES", "OpenGL ES "},
    {ApiType::DX, "DX", "DirectX "},  {ApiType::METAL, "METAL", "Metal "},
    {ApiType::CL, "CL", "OpenCL "},   {ApiType::RS, "RS", "RenderScript "},
    {ApiType::CUDA, "CUDA", "CUDA "}, {ApiType::VULKAN, "VULKAN", "VULKAN "},
    {ApiType::DX12, "DX12", "DX12 "}, {ApiType::NOT_DEFINED, "NOT_DEFINED", kUnknownApi},
};

ApiRow rowOf(int type) {
    for (const ApiRow& row : kApis) {
        if (row.type == type) return row;
    }
    return {type, "", kUnknownApi};
}

}  // namespace

void ApiDefinition::fromJson(const JsonValue& json) {
    type_ = apiTypeFromString(typeText(json));
    const ApiDefinition defaults;
    major_ = intOf(json["major"], defaults.major_);
    minor_ = intOf(json["minor"], defaults.minor_);
    appendElements(extensions_, json["extensions"], textOf);
}

JsonValue ApiDefinition::toJson() const {
    JsonValue json;
    json["type"] = apiTypeToString(type_);
    json["major"] = major_;
    json["minor"] = minor_;
    writeUnlessEmpty(json, "extensions", extensions_);
    return json;
}

std::string ApiDefinition::apiTypeToString(int type) {
    return rowOf(type).text;
}

int ApiDefinition::apiTypeFromString(const std::string& text) {
    for (const ApiRow& row : kApis) {
        if (row.text == text) return row.type;
    }
    throw std::runtime_error("Incorrect api type string");
}

void ApiDefinition::setVersionFromString(const std::string& text) {
    const auto isNoDigit = [](char c) { return c < '0' || c > '9'; };
    std::string numbers = text;
    std::replace_if(numbers.begin(), numbers.end(), isNoDigit, ' ');
    std::istringstream(numbers) >> major_ >> minor_;
}

std::string ApiDefinition::toString() const {
    std::string text = rowOf(type_).readableName + std::to_string(major_) + "." + std::to_string(minor_);
    for (size_t i = 0; i < extensions_.size(); ++i) text += (i == 0 ? " extensions: " : ", ") + extensions_[i];
    return text;
}

bool ApiDefinition::isCompatible(const ApiDefinition& required) const {
    if (type_ != required.type_) return false;
    if (major_ != required.major_) return major_ > required.major_;
    if (minor_ != required.minor_) return minor_ > required.minor_;
    return std::all_of(required.extensions_.begin(), required.extensions_.end(), [this](const std::string& name) {
        return std::find(extensions_.begin(), extensions_.end(), name) != extensions_.end();
    });
}

}  // namespace zbf
