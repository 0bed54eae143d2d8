#include "frameworks/zbfkit/schemas/Result.h"

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

constexpr const char* kStatusNames[] = {"OK", "INCOMPATIBLE", "CANCELLED", "FAILED"};

void Result::fromJson(const JsonValue& json) {
    const std::string path = "results[].";
    version_ = requiredInt(json, "version", path);
    if (version_ > 1) benchmark_version_ = requiredText(json, "benchmark_version", path);
    test_id_ = requiredText(json, "test_id", path);
    result_id_ = requiredText(json, "result_id", path);
    const int status = indexOfName(kStatusNames, requiredText(json, "status", path));
    if (status < 0) throwWrongValue(path + "status");
    status_ = status;
    error_string_ = requiredText(json, "error_string", path);

    const Result defaults;
    score_ = json["score"].numberD(defaults.score_);
    load_time_ = intOf(json["load_time"], defaults.load_time_);
    elapsed_time_ = intOf(json["elapsed_time"], defaults.elapsed_time_);
    measured_time_ = intOf(json["measured_time"], defaults.measured_time_);
    unit_ = textOf(json["unit"]);
    readUnlessNull(compute_result_, json["compute_result"]);
    readUnlessNull(gfx_result_, json["gfx_result"]);
    readUnlessNull(desc_, json["desc"]);
}

JsonValue Result::toJson() const {
    JsonValue json;
    json["version"] = version_;
    json["benchmark_version"] = benchmark_version_;
    json["test_id"] = test_id_;
    json["result_id"] = result_id_;
    json["status"] = statusToString();
    json["error_string"] = error_string_;
    json["score"] = score_;
    json["unit"] = unit_;
    json["load_time"] = load_time_;
    json["elapsed_time"] = elapsed_time_;
    json["measured_time"] = measured_time_;
    if (!compute_result_.isNull()) json["compute_result"] = compute_result_.toJson();
    if (!gfx_result_.isNull()) json["gfx_result"] = gfx_result_.toJson();
    json["desc"] = desc_.toJson();
    return json;
}

std::string Result::statusToString() const {
    return nameAt(kStatusNames, status_);
}

}  // namespace zbf
