#pragma once

#include <string>

#include "frameworks/zbfkit/schemas/Serializable.h"

namespace zbf {

// The compute device that a test ran on, and how many iterations it ran.
class ComputeResult : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    // True while nothing that counts has been set; a result then leaves this part out.
    bool isNull() const;

    int configId() const { return configId_; }
    void setConfigId(int value) { configId_ = value; }
    int platformId() const { return platformId_; }
    void setPlatformId(int value) { platformId_ = value; }
    int deviceId() const { return deviceId_; }
    void setDeviceId(int value) { deviceId_ = value; }
    int iterationCount() const { return iteration_count_; }
    void setIterationCount(int value) { iteration_count_ = value; }
    const std::string& deviceVendor() const { return device_vendor_; }
    void setDeviceVendor(const std::string& value) { device_vendor_ = value; }
    const std::string& deviceName() const { return device_name_; }
    void setDeviceName(const std::string& value) { device_name_ = value; }
    const std::string& deviceType() const { return device_type_; }
    void setDeviceType(const std::string& value) { device_type_ = value; }
    const std::string& deviceDriver() const { return device_driver_; }
    void setDeviceDriver(const std::string& value) { device_driver_ = value; }

private:
    int configId_ = -1;
    int platformId_ = -1;
    int deviceId_ = -1;
    int iteration_count_ = -1;
    std::string device_vendor_;
    std::string device_name_;
    std::string device_type_;
    std::string device_driver_;
};

}  // namespace zbf
