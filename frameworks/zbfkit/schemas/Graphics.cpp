#include "frameworks/zbfkit/schemas/Graphics.h"

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

void Config::fromJson(const JsonValue& json) {
    const Config defaults;
    red_size_ = intOf(json["red_size"], defaults.red_size_);
    green_size_ = intOf(json["green_size"], defaults.green_size_);
    blue_size_ = intOf(json["blue_size"], defaults.blue_size_);
    depth_size_ = intOf(json["depth_size"], defaults.depth_size_);
    alpha_size_ = intOf(json["alpha_size"], defaults.alpha_size_);
    samples_ = intOf(json["samples"], defaults.samples_);
    stencil_size_ = intOf(json["stencil_size"], defaults.stencil_size_);
    exact_ = json["exact"].booleanD(defaults.exact_);
    vsync_ = json["vsync"].booleanD(defaults.vsync_);
}

JsonValue Config::toJson() const {
    JsonValue json;
    json["red_size"] = red_size_;
    json["green_size"] = green_size_;
    json["blue_size"] = blue_size_;
    json["depth_size"] = depth_size_;
    json["alpha_size"] = alpha_size_;
    json["samples"] = samples_;
    json["stencil_size"] = stencil_size_;
    json["exact"] = exact_;
    json["vsync"] = vsync_;
    return json;
}

void Graphics::fromJson(const JsonValue& json) {
    readObjects(versions_, json["versions"]);
    if (json["deviceid"].isString()) deviceid_ = json["deviceid"].string();
    readUnlessNull(config_, json["config"]);
    fullscreen_ = json["fullscreen"].booleanD(Graphics().fullscreen_);
}

JsonValue Graphics::toJson() const {
    JsonValue json;
    json["versions"] = arrayOf(versions_);
    json["config"] = config_.toJson();
    json["fullscreen"] = fullscreen_;
    json["deviceid"] = deviceid_;
    return json;
}

}  // namespace zbf
