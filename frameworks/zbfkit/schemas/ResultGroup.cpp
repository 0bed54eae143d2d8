#include "frameworks/zbfkit/schemas/ResultGroup.h"

#include <algorithm>
#include <stdexcept>

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

namespace {

template <class T>
void appendNew(std::vector<T>& list, const std::vector<T>& others, const std::string& (T::*id)() const) {
    for (const T& other : others) {
        const auto hasSameId = [&](const T& held) { return (held.*id)() == (other.*id)(); };
        if (std::none_of(list.begin(), list.end(), hasSameId)) list.push_back(other);
    }
}

}  // namespace

void ResultGroup::fromJson(const JsonValue& json) {
    results_.clear();
    if (json.isNull()) throw std::runtime_error("Object is null: json for object 'TestResult'");
    if (!json["results"].isArray()) throwWrongType("results");

    if (json["flags"].isArray()) {
        flags_.clear();
        appendElements(flags_, json["flags"], textOf);
    }
    readObjects(results_, json["results"]);
    if (!json["charts"].isNull()) {
        if (!json["charts"].isArray()) throw std::runtime_error("results[].charts is not an array");
        readObjects(charts_, json["charts"]);
    }
    if (!json["configuration"].isNull()) configuration_ = requiredText(json, "configuration", "results[].");
    test_id_ = json["test_id"].stringD(results_.empty() ? "" : results_.front().testId().c_str());
}

JsonValue ResultGroup::toJson() const {
    JsonValue json;
    json["configuration"] = configuration_;
    json["results"] = arrayOf(results_);
    if (!test_id_.empty()) {
        json["test_id"] = test_id_;
    } else if (!results_.empty()) {
        json["test_id"] = results_.front().testId();
    }
    writeUnlessEmpty(json, "charts", charts_);
    writeUnlessEmpty(json, "flags", flags_);
    return json;
}

void ResultGroup::merge(const ResultGroup& other) {
    appendNew(results_, other.results_, &Result::resultId);
    appendNew(charts_, other.charts_, &Chart::chartId);
}

}  // namespace zbf
