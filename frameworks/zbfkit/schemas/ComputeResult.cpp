#include "frameworks/zbfkit/schemas/ComputeResult.h"

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

void ComputeResult::fromJson(const JsonValue& json) {
    if (json.isNull()) return;
    if (!json.isObject()) throwWrongType("results[].compute_result");
    const std::string path = "results[].compute_result.";
    configId_ = requiredInt(json, "configId", path);
    platformId_ = requiredInt(json, "platformId", path);
    deviceId_ = requiredInt(json, "deviceId", path);
    iteration_count_ = requiredInt(json, "iteration_count", path);
    device_vendor_ = requiredText(json, "device_vendor", path);
    device_name_ = requiredText(json, "device_name", path);
    device_type_ = requiredText(json, "device_type", path);
    device_driver_ = requiredText(json, "device_driver", path);
}

JsonValue ComputeResult::toJson() const {
    JsonValue json;
    if (isNull()) return json;
    json["configId"] = configId_;
    json["platformId"] = platformId_;
    json["deviceId"] = deviceId_;
    json["iteration_count"] = iteration_count_;
    json["device_vendor"] = device_vendor_;
    json["device_name"] = device_name_;
    json["device_type"] = device_type_;
    json["device_driver"] = device_driver_;
    return json;
}

bool ComputeResult::isNull() const {
    return iteration_count_ == -1 && device_name_.empty() && device_driver_.empty();
}

}  // namespace zbf
