#pragma once

namespace zbf {

// Readings of the machine, which any thread may take. A host may supply its own, so the slot order is its ABI.
class RuntimeInfo {
public:
    virtual ~RuntimeInfo() = default;

    virtual int cpuCount() const = 0;
    virtual double minFrequencyMHz(int cpu) const = 0;
    virtual double maxFrequencyMHz(int cpu) const = 0;
    virtual double currentFrequencyMHz(int cpu) const = 0;
    virtual double gpuFrequencyMHz() const = 0;
    virtual bool isDischarging() const = 0;
    virtual double batteryLevel() const = 0;  // percent
    virtual double temperature() const = 0;   // degrees Celsius
};

}  // namespace zbf
