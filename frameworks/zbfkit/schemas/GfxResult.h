#pragma once

#include <string>
#include <vector>

#include "frameworks/zbfkit/schemas/Serializable.h"

namespace zbf {

// The frame statistics of a graphics test. Reading appends to the three lists.
class GfxResult : public Serializable {
public:
    void fromJson(const zol::JsonValue& json) override;
    zol::JsonValue toJson() const override;

    // True while nothing that counts has been set; a result then leaves this part out.
    bool isNull() const;

    double fps() const { return fps_; }
    void setFps(double value) { fps_ = value; }
    int frameCount() const { return frame_count_; }
    void setFrameCount(int value) { frame_count_ = value; }
    int eglConfigId() const { return egl_config_id_; }
    void setEglConfigId(int value) { egl_config_id_ = value; }
    const std::vector<int>& frametimes() const { return frametimes_; }
    std::vector<int>& frametimes() { return frametimes_; }
    const std::string& vendor() const { return vendor_; }
    void setVendor(const std::string& value) { vendor_ = value; }
    const std::string& renderer() const { return renderer_; }
    void setRenderer(const std::string& value) { renderer_ = value; }
    const std::string& graphicsVersion() const { return graphics_version_; }
    void setGraphicsVersion(const std::string& value) { graphics_version_ = value; }
    int surfaceWidth() const { return surface_width_; }
    void setSurfaceWidth(int value) { surface_width_ = value; }
    int surfaceHeight() const { return surface_height_; }
    void setSurfaceHeight(int value) { surface_height_ = value; }
    const std::vector<std::string>& extraData() const { return extra_data_; }
    std::vector<std::string>& extraData() { return extra_data_; }
    const std::vector<std::vector<int>>& cpufreqs() const { return cpufreqs_; }
    std::vector<std::vector<int>>& cpufreqs() { return cpufreqs_; }
    bool isVsyncLimited() const { return is_vsync_limited_; }
    void setVsyncLimited(bool value) { is_vsync_limited_ = value; }

private:
    double fps_ = -1.0;
    int frame_count_ = -1;
    int egl_config_id_ = -1;
    std::vector<int> frametimes_;
    std::string vendor_;
    std::string renderer_;
    std::string graphics_version_;
    int surface_width_ = -1;
    int surface_height_ = -1;
    std::vector<std::string> extra_data_;
    std::vector<std::vector<int>> cpufreqs_;
    bool is_vsync_limited_ = false;
};

}  // namespace zbf
