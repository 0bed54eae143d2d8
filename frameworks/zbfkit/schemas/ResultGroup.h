#pragma once

#include <string>
#include <vector>

#include "frameworks/zbfkit/schemas/Chart.h"
#include "frameworks/zbfkit/schemas/Result.h"

namespace zbf {

// What a test hands back to its host: results and charts.
class ResultGroup : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    void addResult(const Result& result) { results_.push_back(result); }
    void addChart(const Chart& chart) { charts_.push_back(chart); }
    // Appends the results and charts whose ids this group does not hold yet.
    void merge(const ResultGroup& other);

    const std::string& configuration() const { return configuration_; }
    void setConfiguration(const std::string& value) { configuration_ = value; }
    const std::vector<Result>& results() const { return results_; }
    std::vector<Result>& results() { return results_; }
    const std::vector<Chart>& charts() const { return charts_; }
    std::vector<Chart>& charts() { return charts_; }
    const std::vector<std::string>& flags() const { return flags_; }
    std::vector<std::string>& flags() { return flags_; }
    const std::string& testId() const { return test_id_; }
    void setTestId(const std::string& value) { test_id_ = value; }

private:
    std::string configuration_;
    std::vector<Result> results_;
    std::vector<Chart> charts_;
    std::vector<std::string> flags_;
    std::string test_id_;
};

}  // namespace zbf
