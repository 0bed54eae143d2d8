#pragma once

#include "frameworks/zbfkit/RuntimeInfo.h"

namespace zbf {

// The readings that Windows' power management offers. What it lacks, and what it fails to tell, reads 0.
// A query for a processor that does not exist throws std::out_of_range.
class WindowsRuntimeInfo : public RuntimeInfo {
public:
    int cpuCount() const override;
    double minFrequencyMHz(int) const override { return 0.0; }
    double maxFrequencyMHz(int cpu) const override;
    double currentFrequencyMHz(int cpu) const override;
    double gpuFrequencyMHz() const override { return 0.0; }
    bool isDischarging() const override;
    double batteryLevel() const override;
    double temperature() const override { return 0.0; }
};

}  // namespace zbf
