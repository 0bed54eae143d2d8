#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frameworks/zbfkit/schemas/Serializable.h"

namespace zbf {

// A named series of numbers.
class Samples : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    const std::vector<double>& values() const { return values_; }
    std::vector<double>& values() { return values_; }
    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }

private:
    std::vector<double> values_;
    std::string name_;
};

// Series of numbers over one domain. Whoever fills it appends to all of them in step.
class Chart : public Serializable {
public:
    Chart() = default;
    // Without numbers yet. The domain is named after its axis.
    Chart(std::string id, std::string sampleAxis, std::string domainAxis, const std::vector<std::string>& seriesNames);

    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    const Samples& domain() const { return domain_; }
    Samples& domain() { return domain_; }
    const std::vector<Samples>& values() const { return values_; }
    std::vector<Samples>& values() { return values_; }
    const std::string& chartId() const { return chart_id_; }
    void setChartId(std::string value) { chart_id_ = std::move(value); }
    std::string domainAxis() const { return domain_axis_; }
    void setDomainAxis(std::string value) { domain_axis_ = std::move(value); }
    const std::string& sampleAxis() const { return sample_axis_; }
    void setSampleAxis(std::string value) { sample_axis_ = std::move(value); }

private:
    Samples domain_;
    std::vector<Samples> values_;
    std::string chart_id_;
    std::string domain_axis_;
    std::string sample_axis_;
};

}  // namespace zbf
