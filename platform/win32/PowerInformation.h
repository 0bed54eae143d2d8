#pragma once

#include <filesystem>
#include <vector>

#include "platform/win32/Win32.h"

// What CallNtPowerInformation reports on Linux, read from the sys/ and proc/ below `root`.
// A reading that the machine does not offer is 0.
namespace win32 {

std::vector<PROCESSOR_POWER_INFORMATION> readProcessors(const std::filesystem::path& root, ULONG count);
SYSTEM_BATTERY_STATE readBattery(const std::filesystem::path& root);

}  // namespace win32
