#include "frameworks/zbfkit/schemas/Descriptor.h"

#include <stdexcept>

#include "frameworks/zbfkit/schemas/Fields.h"
#include "frameworks/zbfkit/schemas/Lookups.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

namespace {

std::vector<std::string> readLibraries(const JsonValue& array) {
    std::vector<std::string> libraries;
    appendElements(libraries, array, [](const JsonValue& element) {
        if (!element.isString()) throw std::runtime_error("preload_libs array must contain strings");
        return element.string();
    });
    return libraries;
}

}  // namespace

void Descriptor::fromJson(const JsonValue& json) {
    if (json.isNull()) throw std::runtime_error("Object is null.");
    version_ = requiredInt(json, "version");
    test_id_ = requiredText(json, "test_id");
    factory_method_ = requiredText(json, "factory_method");
    jclass_ = textOf(json["jclass"]);
    raw_config_ = json["raw_config"];
    if (json["preload_libs"].isArray()) preload_libs_ = readLibraries(json["preload_libs"]);
    if (json["data_prefix"].isString()) data_prefix_ = json["data_prefix"].string();
    readUnlessNull(env_, json["env"]);
}

JsonValue Descriptor::toJson() const {
    JsonValue json;
    json["version"] = version_;
    json["test_id"] = test_id_;
    json["factory_method"] = factory_method_;
    json["data_prefix"] = data_prefix_;
    writeUnlessEmpty(json, "preload_libs", preload_libs_);
    json["env"] = env_.toJson();
    json["raw_config"] = raw_config_;
    json["jclass"] = jclass_;
    return json;
}

bool Descriptor::hasRawConfig(const std::string& key) const {
    return !raw_config_.find(key.c_str()).isNull();
}

double Descriptor::rawConfigNumber(const std::string& key) const {
    return jsonNumber(raw_config_, key);
}

double Descriptor::rawConfigNumber(const std::string& key, double fallback) const {
    return jsonNumber(raw_config_, key, fallback);
}

bool Descriptor::rawConfigBool(const std::string& key) const {
    return jsonBool(raw_config_, key);
}

bool Descriptor::rawConfigBool(const std::string& key, bool fallback) const {
    return jsonBool(raw_config_, key, fallback);
}

std::string Descriptor::rawConfigString(const std::string& key) const {
    return jsonString(raw_config_, key);
}

std::string Descriptor::rawConfigString(const std::string& key, const std::string& fallback) const {
    return jsonString(raw_config_, key, fallback.c_str());
}

std::vector<std::string> Descriptor::rawConfigStringArray(const std::string& key) const {
    return jsonStringArray(raw_config_, key);
}

std::vector<double> Descriptor::rawConfigNumberArray(const std::string& key) const {
    return jsonNumberArray(raw_config_, key);
}

std::vector<bool> Descriptor::rawConfigBoolArray(const std::string& key) const {
    return jsonBoolArray(raw_config_, key);
}

void DescriptorList::fromJson(const JsonValue& json) {
    readObjects(descriptors_, json);
}

JsonValue DescriptorList::toJson() const {
    return descriptors_.empty() ? JsonValue() : arrayOf(descriptors_);
}

}  // namespace zbf
