#pragma once

#include <string>
#include <vector>

#include "frameworks/zbfkit/schemas/Environment.h"

namespace zbf {

// What the host tells a test: which test it is, its environment, and its own parameters in raw_config.
class Descriptor : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    // The lookups of Lookups.h, applied to raw_config.
    bool hasRawConfig(const std::string& key) const;
    double rawConfigNumber(const std::string& key) const;
    double rawConfigNumber(const std::string& key, double fallback) const;
    bool rawConfigBool(const std::string& key) const;
    bool rawConfigBool(const std::string& key, bool fallback) const;
    std::string rawConfigString(const std::string& key) const;
    std::string rawConfigString(const std::string& key, const std::string& fallback) const;
    std::vector<std::string> rawConfigStringArray(const std::string& key) const;
    std::vector<double> rawConfigNumberArray(const std::string& key) const;
    std::vector<bool> rawConfigBoolArray(const std::string& key) const;

    int version() const { return version_; }
    void setVersion(int value) { version_ = value; }
    const std::string& testId() const { return test_id_; }
    void setTestId(const std::string& value) { test_id_ = value; }
    const std::string& factoryMethod() const { return factory_method_; }
    void setFactoryMethod(const std::string& value) { factory_method_ = value; }
    const std::string& jclass() const { return jclass_; }
    void setJclass(const std::string& value) { jclass_ = value; }
    const Environment& env() const { return env_; }
    Environment& env() { return env_; }
    const zol::JsonValue& rawConfig() const { return raw_config_; }
    void setRawConfig(const zol::JsonValue& value) { raw_config_ = value; }
    const std::string& dataPrefix() const { return data_prefix_; }
    void setDataPrefix(const std::string& value) { data_prefix_ = value; }
    const std::vector<std::string>& preloadLibs() const { return preload_libs_; }
    void setPreloadLibs(const std::vector<std::string>& value) { preload_libs_ = value; }

private:
    int version_ = 1;
    std::string test_id_;
    std::string factory_method_;
    std::string jclass_;
    Environment env_;
    zol::JsonValue raw_config_;
    std::string data_prefix_;
    std::vector<std::string> preload_libs_;
    struct {
        std::string spare1, spare2, spare3;
    } spareRecord;  // not part of the JSON
};

// In JSON a plain array of descriptors, or null when there is none.
class DescriptorList : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    const std::vector<Descriptor>& descriptors() const { return descriptors_; }
    std::vector<Descriptor>& descriptors() { return descriptors_; }

private:
    std::vector<Descriptor> descriptors_;
};

}  // namespace zbf
