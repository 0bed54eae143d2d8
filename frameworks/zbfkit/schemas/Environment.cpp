#include "frameworks/zbfkit/schemas/Environment.h"

#include "frameworks/zbfkit/schemas/Fields.h"

using zol::JsonValue;

namespace zbf {

using namespace fields;

void Environment::fromJson(const JsonValue& json) {
    const Environment defaults;
    width_ = intOf(json["width"], defaults.width_);
    height_ = intOf(json["height"], defaults.height_);
    read_path_ = textOf(json["read_path"]);
    write_path_ = textOf(json["write_path"]);
    readUnlessNull(graphics_, json["graphics"]);
    readUnlessNull(compute_, json["compute"]);
    locale_ = textOf(json["locale"]);
    device_ = textOf(json["device"]);
    os_ = textOf(json["os"]);
    timestamp_ = textOf(json["timestamp"]);
}

JsonValue Environment::toJson() const {
    JsonValue json;
    json["width"] = width_;
    json["height"] = height_;
    json["read_path"] = read_path_;
    json["write_path"] = write_path_;
    json["graphics"] = graphics_.toJson();
    json["compute"] = compute_.toJson();
    json["locale"] = locale_;
    json["device"] = device_;
    json["os"] = os_;
    json["timestamp"] = timestamp_;
    return json;
}

}  // namespace zbf
