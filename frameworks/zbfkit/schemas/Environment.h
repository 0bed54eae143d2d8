#pragma once

#include <string>

#include "frameworks/zbfkit/schemas/Compute.h"
#include "frameworks/zbfkit/schemas/Graphics.h"

namespace zbf {

// Where and on what a test runs.
class Environment : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    int width() const { return width_; }
    void setWidth(int value) { width_ = value; }
    int height() const { return height_; }
    void setHeight(int value) { height_ = value; }
    const std::string& readPath() const { return read_path_; }
    void setReadPath(const std::string& value) { read_path_ = value; }
    const std::string& writePath() const { return write_path_; }
    void setWritePath(const std::string& value) { write_path_ = value; }
    const Graphics& graphics() const { return graphics_; }
    Graphics& graphics() { return graphics_; }
    const Compute& compute() const { return compute_; }
    Compute& compute() { return compute_; }
    const std::string& locale() const { return locale_; }
    void setLocale(const std::string& value) { locale_ = value; }
    const std::string& device() const { return device_; }
    void setDevice(const std::string& value) { device_ = value; }
    const std::string& os() const { return os_; }
    void setOs(const std::string& value) { os_ = value; }
    const std::string& timestamp() const { return timestamp_; }
    void setTimestamp(const std::string& value) { timestamp_ = value; }

private:
    int width_ = 0;
    int height_ = 0;
    std::string read_path_;
    std::string write_path_;
    Graphics graphics_;
    Compute compute_;
    std::string locale_;
    std::string device_;
    std::string os_;
    std::string timestamp_;
};

}  // namespace zbf
