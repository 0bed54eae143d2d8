#pragma once

#include "frameworks/zbfkit/schemas/Serializable.h"

namespace zbf {

struct ComputeType {
    enum Value : int { UNSET = 0, CL = 1, CS = 2, CU = 3, MTL = 4, RS = 5 };
};

// The compute API and the device that a test is to use.
class Compute : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    int type() const { return type_; }
    void setType(int value) { type_ = value; }
    int configIndex() const { return config_index_; }
    void setConfigIndex(int value) { config_index_ = value; }
    int iterCount() const { return iter_count_; }
    void setIterCount(int value) { iter_count_ = value; }
    bool dump() const { return dump_; }
    void setDump(bool value) { dump_ = value; }
    bool warmup() const { return warmup_; }
    void setWarmup(bool value) { warmup_ = value; }
    bool fastmath() const { return fastmath_; }
    void setFastmath(bool value) { fastmath_ = value; }
    bool verify() const { return verify_; }
    void setVerify(bool value) { verify_ = value; }
    float verifyEps() const { return verifyEps_; }
    void setVerifyEps(float value) { verifyEps_ = value; }

private:
    int type_ = ComputeType::UNSET;
    int config_index_ = 0;  // the device
    int iter_count_ = -1;
    bool dump_ = false;
    bool warmup_ = true;
    bool fastmath_ = true;
    bool verify_ = false;
    float verifyEps_ = 0.0f;
};

}  // namespace zbf
