#pragma once

#include <string>

#include "frameworks/zbfkit/schemas/ComputeResult.h"
#include "frameworks/zbfkit/schemas/Descriptor.h"
#include "frameworks/zbfkit/schemas/GfxResult.h"

namespace zbf {

struct ResultStatus {
    enum Value : int { OK = 0, INCOMPATIBLE = 1, CANCELLED = 2, FAILED = 3 };
};

// The outcome of one test. It counts as failed until its owner says otherwise.
class Result : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    // The empty text for a value that is no ResultStatus.
    std::string statusToString() const;

    int version() const { return version_; }
    void setVersion(int value) { version_ = value; }
    const std::string& benchmarkVersion() const { return benchmark_version_; }
    void setBenchmarkVersion(const std::string& value) { benchmark_version_ = value; }
    const std::string& testId() const { return test_id_; }
    void setTestId(const std::string& value) { test_id_ = value; }
    const std::string& resultId() const { return result_id_; }
    void setResultId(const std::string& value) { result_id_ = value; }
    int status() const { return status_; }
    void setStatus(int value) { status_ = value; }
    const std::string& errorString() const { return error_string_; }
    void setErrorString(const std::string& value) { error_string_ = value; }
    double score() const { return score_; }
    void setScore(double value) { score_ = value; }
    const std::string& unit() const { return unit_; }
    void setUnit(const std::string& value) { unit_ = value; }
    int loadTime() const { return load_time_; }
    void setLoadTime(int value) { load_time_ = value; }
    int elapsedTime() const { return elapsed_time_; }
    void setElapsedTime(int value) { elapsed_time_ = value; }
    int measuredTime() const { return measured_time_; }
    void setMeasuredTime(int value) { measured_time_ = value; }
    const GfxResult& gfxResult() const { return gfx_result_; }
    GfxResult& gfxResult() { return gfx_result_; }
    const ComputeResult& computeResult() const { return compute_result_; }
    ComputeResult& computeResult() { return compute_result_; }
    const Descriptor& desc() const { return desc_; }
    Descriptor& desc() { return desc_; }

private:
    int version_ = 3;
    std::string benchmark_version_ = "1.0.0";
    std::string test_id_;
    std::string result_id_;
    int status_ = ResultStatus::FAILED;
    std::string error_string_;
    double score_ = -1.0;
    std::string unit_;
    int load_time_ = -1;
    int elapsed_time_ = -1;
    int measured_time_ = -1;
    GfxResult gfx_result_;
    ComputeResult compute_result_;
    Descriptor desc_;
};

}  // namespace zbf
