#pragma once

#include <string>
#include <vector>

#include "frameworks/zbfkit/schemas/Serializable.h"

namespace zbf {

struct ApiType {
    enum Value : int {
        GL = 1,
        ES = 2,
        DX = 4,
        METAL = 8,
        CL = 16,
        RS = 32,
        CUDA = 64,
        VULKAN = 128,
        DX12 = 256,
        NOT_DEFINED = 512,
    };
};

// An API in one version, as a test requires it or a device offers it.
class ApiDefinition : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    // The empty text for an unknown type; std::runtime_error for an unknown text.
    static std::string apiTypeToString(int type);
    static int apiTypeFromString(const std::string& text);

    // Takes the first two numbers of a text such as "OpenGL ES 3.1". A missing number leaves its field unchanged.
    void setVersionFromString(const std::string& text);
    std::string toString() const;
    // Whether this, as an offer, meets the requirement.
    bool isCompatible(const ApiDefinition& required) const;

    int type() const { return type_; }
    void setType(int value) { type_ = value; }
    int major() const { return major_; }
    void setMajor(int value) { major_ = value; }
    int minor() const { return minor_; }
    void setMinor(int value) { minor_ = value; }
    const std::string& apiDeviceName() const { return apiDeviceName_; }
    void setApiDeviceName(const std::string& value) { apiDeviceName_ = value; }
    int apiDeviceId() const { return apiDeviceId_; }
    void setApiDeviceId(int value) { apiDeviceId_ = value; }
    std::vector<std::string> extensions() const { return extensions_; }
    void setExtensions(const std::vector<std::string>& value) { extensions_ = value; }

private:
    int type_ = ApiType::GL;
    int major_ = -1;
    int minor_ = -1;
    std::string apiDeviceName_ = "no device";  // not part of the JSON
    int apiDeviceId_ = -1;                     // not part of the JSON
    std::vector<std::string> extensions_;      // reading appends
};

}  // namespace zbf
