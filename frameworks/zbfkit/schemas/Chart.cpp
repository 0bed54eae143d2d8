#include "frameworks/zbfkit/schemas/Chart.h"

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

void Samples::fromJson(const JsonValue& json) {
    name_ = textOf(json["name"]);
    values_.clear();
    appendElements(values_, json["values"], [](const JsonValue& element) { return element.numberD(-1.0); });
}

JsonValue Samples::toJson() const {
    JsonValue json;
    json["name"] = name_;
    json["values"] = arrayOf(values_);
    return json;
}

Chart::Chart(std::string id, std::string sampleAxis, std::string domainAxis,
             const std::vector<std::string>& seriesNames)
    : chart_id_(std::move(id)), domain_axis_(std::move(domainAxis)), sample_axis_(std::move(sampleAxis)) {
    domain_.setName(domain_axis_);
    for (const std::string& name : seriesNames) values_.emplace_back().setName(name);
}

void Chart::fromJson(const JsonValue& json) {
    chart_id_ = textOf(json["chart_id"]);
    domain_axis_ = textOf(json["domain_axis"]);
    sample_axis_ = textOf(json["sample_axis"]);
    domain_.fromJson(json["domain"]);
    readObjects(values_, json["values"]);
}

JsonValue Chart::toJson() const {
    JsonValue json;
    json["chart_id"] = chart_id_;
    json["domain_axis"] = domain_axis_;
    json["sample_axis"] = sample_axis_;
    json["domain"] = domain_.toJson();
    json["values"] = arrayOf(values_);
    return json;
}

}  // namespace zbf
