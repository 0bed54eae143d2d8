#include "frameworks/zbfkit/schemas/GfxResult.h"

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

namespace {

std::vector<int> intsOf(const JsonValue& array) {
    std::vector<int> numbers;
    appendElements(numbers, array, [](const JsonValue& element) { return intOf(element, 0); });
    return numbers;
}

}  // namespace

void GfxResult::fromJson(const JsonValue& json) {
    if (json.isNull()) return;
    const GfxResult defaults;
    fps_ = json["fps"].numberD(defaults.fps_);
    frame_count_ = intOf(json["frame_count"], defaults.frame_count_);
    egl_config_id_ = intOf(json["egl_config_id"], defaults.egl_config_id_);
    vendor_ = textOf(json["vendor"]);
    renderer_ = textOf(json["renderer"]);
    graphics_version_ = textOf(json["graphics_version"]);
    surface_width_ = intOf(json["surface_width"], defaults.surface_width_);
    surface_height_ = intOf(json["surface_height"], defaults.surface_height_);
    is_vsync_limited_ = json["is_vsync_limited"].booleanD(defaults.is_vsync_limited_);
    appendElements(extra_data_, json["extra_data"], textOf);
    for (const int time : intsOf(json["frametimes"])) frametimes_.push_back(time);
    appendElements(cpufreqs_, json["cpufreqs"], intsOf);
}

JsonValue GfxResult::toJson() const {
    JsonValue json;
    if (isNull()) return json;
    json["fps"] = fps_;
    json["frame_count"] = frame_count_;
    json["egl_config_id"] = egl_config_id_;
    json["vendor"] = vendor_;
    json["renderer"] = renderer_;
    json["graphics_version"] = graphics_version_;
    json["surface_width"] = surface_width_;
    json["surface_height"] = surface_height_;
    json["is_vsync_limited"] = is_vsync_limited_;
    writeUnlessEmpty(json, "extra_data", extra_data_);
    writeUnlessEmpty(json, "frametimes", frametimes_);
    writeUnlessEmpty(json, "cpufreqs", cpufreqs_);
    return json;
}

bool GfxResult::isNull() const {
    const bool noNumbers =
        fps_ == -1.0 && frame_count_ == -1 && egl_config_id_ == -1 && surface_width_ == -1 && surface_height_ == -1;
    return noNumbers && vendor_.empty() && renderer_.empty() && graphics_version_.empty() && extra_data_.empty();
}

}  // namespace zbf
