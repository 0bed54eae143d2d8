#include "frameworks/zbfkit/WindowsRuntimeInfo.h"

#include <vector>

#include "platform/win32/Win32.h"

namespace zbf {
namespace {

// Both queries start from zeroed records, which is what a failed call then reads as.

PROCESSOR_POWER_INFORMATION queryProcessor(int cpu, int cpuCount) {
    std::vector<PROCESSOR_POWER_INFORMATION> processors(cpuCount);
    const auto size = static_cast<ULONG>(processors.size() * sizeof(PROCESSOR_POWER_INFORMATION));
    CallNtPowerInformation(ProcessorInformation, nullptr, 0, processors.data(), size);
    return processors.at(cpu);
}

SYSTEM_BATTERY_STATE queryBattery() {
    SYSTEM_BATTERY_STATE battery{};
    CallNtPowerInformation(SystemBatteryState, nullptr, 0, &battery, sizeof(battery));
    return battery;
}

}  // namespace

int WindowsRuntimeInfo::cpuCount() const {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return static_cast<int>(system.dwNumberOfProcessors);
}

double WindowsRuntimeInfo::maxFrequencyMHz(int cpu) const {
    return queryProcessor(cpu, cpuCount()).MaxMhz;
}

double WindowsRuntimeInfo::currentFrequencyMHz(int cpu) const {
    return queryProcessor(cpu, cpuCount()).CurrentMhz;
}

bool WindowsRuntimeInfo::isDischarging() const {
    return queryBattery().Discharging != 0;
}

double WindowsRuntimeInfo::batteryLevel() const {
    const SYSTEM_BATTERY_STATE battery = queryBattery();
    return battery.MaxCapacity == 0 ? 0.0 : battery.RemainingCapacity * 100.0 / battery.MaxCapacity;
}

}  // namespace zbf
