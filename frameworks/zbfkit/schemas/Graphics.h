#pragma once

#include <string>
#include <vector>

#include "frameworks/zbfkit/schemas/ApiDefinition.h"

namespace zbf {

// The framebuffer that a test asks for. A size of -1 leaves the choice to the host.
class Config : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    int redSize() const { return red_size_; }
    void setRedSize(int value) { red_size_ = value; }
    int greenSize() const { return green_size_; }
    void setGreenSize(int value) { green_size_ = value; }
    int blueSize() const { return blue_size_; }
    void setBlueSize(int value) { blue_size_ = value; }
    int depthSize() const { return depth_size_; }
    void setDepthSize(int value) { depth_size_ = value; }
    int alphaSize() const { return alpha_size_; }
    void setAlphaSize(int value) { alpha_size_ = value; }
    int stencilSize() const { return stencil_size_; }
    void setStencilSize(int value) { stencil_size_ = value; }
    int samples() const { return samples_; }
    void setSamples(int value) { samples_ = value; }
    bool exact() const { return exact_; }
    void setExact(bool value) { exact_ = value; }
    bool vsync() const { return vsync_; }
    void setVsync(bool value) { vsync_ = value; }

private:
    int red_size_ = 5;
    int green_size_ = 6;
    int blue_size_ = 5;
    int depth_size_ = 16;
    int alpha_size_ = -1;
    int stencil_size_ = -1;
    int samples_ = -1;
    bool exact_ = false;
    bool vsync_ = true;
};

// The graphics context that a test asks for.
class Graphics : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    const std::vector<ApiDefinition>& versions() const { return versions_; }
    std::vector<ApiDefinition>& versions() { return versions_; }
    const std::string& deviceid() const { return deviceid_; }
    void setDeviceid(const std::string& value) { deviceid_ = value; }
    const Config& config() const { return config_; }
    Config& config() { return config_; }
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool value) { fullscreen_ = value; }

private:
    std::vector<ApiDefinition> versions_;
    std::string deviceid_;
    Config config_;
    bool fullscreen_ = false;
};

}  // namespace zbf
