#include "platform/win32/PowerInformation.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace win32 {
namespace {

template <class T>
T readFirst(const fs::path& file) {
    T value{};
    std::ifstream(file) >> value;
    return value;
}

// The kernel counts in kHz and in micro-units of energy or charge; Windows in MHz and milli-units.
ULONG readThousands(const fs::path& file) {
    return static_cast<ULONG>(readFirst<uint64_t>(file) / 1000);
}

// By the kernel's number of the processor.
std::map<ULONG, ULONG> readCpuInfoMhz(const fs::path& root) {
    std::map<ULONG, ULONG> clocks;
    std::ifstream file(root / "proc/cpuinfo");
    ULONG id = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream value(line.substr(line.find(':') + 1));
        value.imbue(std::locale::classic());
        double mhz = 0;
        if (line.rfind("processor", 0) == 0 && value >> id) clocks[id] = 0;
        if (line.rfind("cpu MHz", 0) == 0 && value >> mhz) clocks[id] = static_cast<ULONG>(std::lround(mhz));
    }
    return clocks;
}

// The kernel's numbers of `count` processors. Those that are offline leave gaps, as in "0-3,6".
std::vector<ULONG> readOnlineIds(const fs::path& root, ULONG count) {
    std::vector<ULONG> ids;
    std::ifstream list(root / "sys/devices/system/cpu/online");
    list.imbue(std::locale::classic());
    for (ULONG first = 0; list >> first; list.ignore()) {
        ULONG last = first;
        if (list.peek() == '-') list.ignore() >> last;
        for (ULONG id = first; id <= last && ids.size() < count; ++id) ids.push_back(id);
    }
    if (ids.empty()) {
        for (const auto& entry : readCpuInfoMhz(root)) ids.push_back(entry.first);
    }
    while (ids.size() < count) ids.push_back(ids.empty() ? 0 : ids.back() + 1);
    return ids;
}

void addBattery(SYSTEM_BATTERY_STATE& state, const fs::path& supply) {
    const std::string unit = readThousands(supply / "energy_full") != 0 ? "energy" : "charge";
    const auto status = readFirst<std::string>(supply / "status");
    state.BatteryPresent = true;
    state.Charging |= status == "Charging";
    state.Discharging |= status == "Discharging";
    state.MaxCapacity += readThousands(supply / (unit + "_full"));
    state.RemainingCapacity += readThousands(supply / (unit + "_now"));
}

}  // namespace

std::vector<PROCESSOR_POWER_INFORMATION> readProcessors(const fs::path& root, ULONG count) {
    std::vector<PROCESSOR_POWER_INFORMATION> processors(count);
    const std::vector<ULONG> ids = readOnlineIds(root, count);
    std::map<ULONG, ULONG> cpuInfoMhz;
    for (ULONG i = 0; i < count; ++i) {
        PROCESSOR_POWER_INFORMATION& processor = processors[i];
        const fs::path cpufreq = root / "sys/devices/system/cpu" / ("cpu" + std::to_string(ids[i])) / "cpufreq";
        processor.Number = i;
        processor.CurrentMhz = readThousands(cpufreq / "scaling_cur_freq");
        processor.MaxMhz = readThousands(cpufreq / "cpuinfo_max_freq");
        if (processor.CurrentMhz == 0) {
            // Virtual machines have no cpufreq.
            if (cpuInfoMhz.empty()) cpuInfoMhz = readCpuInfoMhz(root);
            processor.CurrentMhz = cpuInfoMhz[ids[i]];
        }
        if (processor.MaxMhz == 0) processor.MaxMhz = processor.CurrentMhz;
        processor.MhzLimit = processor.MaxMhz;
    }
    return processors;
}

SYSTEM_BATTERY_STATE readBattery(const fs::path& root) {
    SYSTEM_BATTERY_STATE state{};
    std::error_code missing;
    for (const fs::path& supply : fs::directory_iterator(root / "sys/class/power_supply", missing)) {
        // The battery of a mouse or a keyboard has the scope "Device".
        const bool powersMachine = readFirst<std::string>(supply / "scope") != "Device";
        if (powersMachine && readFirst<std::string>(supply / "type") == "Battery") addBattery(state, supply);
    }
    state.AcOnLine = !state.Discharging;
    return state;
}

}  // namespace win32

namespace {

constexpr NTSTATUS kSuccess = 0;
constexpr auto kInvalidParameter = static_cast<NTSTATUS>(0xC000000D);
constexpr auto kBufferTooSmall = static_cast<NTSTATUS>(0xC0000023);

// On Windows the call is cheap, and callers make it once for each processor. Here it reads files for all of them, so
// on a large machine one such round would take seconds.
std::vector<PROCESSOR_POWER_INFORMATION> recentProcessors() {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kLifetime(20);
    static std::mutex mutex;
    static std::vector<PROCESSOR_POWER_INFORMATION> processors;
    static Clock::time_point expiry;

    const std::lock_guard lock(mutex);
    if (Clock::now() >= expiry) {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        processors = win32::readProcessors("/", system.dwNumberOfProcessors);
        expiry = Clock::now() + kLifetime;
    }
    return processors;
}

NTSTATUS deliver(const void* records, size_t size, void* output, ULONG outputSize) {
    if (outputSize < size) return kBufferTooSmall;
    std::memcpy(output, records, size);
    return kSuccess;
}

}  // namespace

NTSTATUS CallNtPowerInformation(POWER_INFORMATION_LEVEL level, void*, ULONG, void* output, ULONG outputSize) {
    if (level == ProcessorInformation) {
        const auto processors = recentProcessors();
        return deliver(processors.data(), processors.size() * sizeof(processors[0]), output, outputSize);
    }
    if (level == SystemBatteryState) {
        const SYSTEM_BATTERY_STATE battery = win32::readBattery("/");
        return deliver(&battery, sizeof(battery), output, outputSize);
    }
    return kInvalidParameter;
}
