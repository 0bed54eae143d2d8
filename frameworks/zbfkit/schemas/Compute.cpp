#include "frameworks/zbfkit/schemas/Compute.h"

#include <stdexcept>

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

constexpr const char* kTypeNames[] = {"UNSET", "CL", "CS", "CU", "MTL", "RS"};

void Compute::fromJson(const JsonValue& json) {
    if (json["type"].isNull()) throw std::runtime_error("Required field is null: 'type'");
    const int type = indexOfName(kTypeNames, typeText(json));
    if (type < 0) throwWrongValue("type");
    type_ = type;

    const Compute defaults;
    config_index_ = intOf(json["config_index"], defaults.config_index_);
    iter_count_ = intOf(json["iter_count"], defaults.iter_count_);
    dump_ = json["dump"].booleanD(defaults.dump_);
    warmup_ = json["warmup"].booleanD(defaults.warmup_);
    fastmath_ = json["fastmath"].booleanD(defaults.fastmath_);
    verify_ = json["verify"].booleanD(defaults.verify_);
    verifyEps_ = static_cast<float>(json["verifyEps"].numberD(defaults.verifyEps_));
}

JsonValue Compute::toJson() const {
    JsonValue json;
    if (const std::string name = nameAt(kTypeNames, type_); !name.empty()) json["type"] = name;
    json["config_index"] = config_index_;
    json["iter_count"] = iter_count_;
    json["dump"] = dump_;
    json["warmup"] = warmup_;
    json["fastmath"] = fastmath_;
    json["verify"] = verify_;
    json["verifyEps"] = verifyEps_;
    return json;
}

}  // namespace zbf
