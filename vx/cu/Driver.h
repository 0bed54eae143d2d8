#pragma once

#include <string>

#include "drvbind/EntryPoints.h"
#include "vx/base/Version.h"

namespace vx::cu {

// Loads and initialises the driver, unless that has been done. Returns false when its library does not load, and
// throws when it lacks an entry point in use or refuses to start.
bool startDriver();

int deviceCount();

// What the driver tells about one device.
struct DeviceInfo {
    void query(int ordinal);

    Version computeCapability;
    Version driverVersion;
    std::string deviceName;
    int multiProcessorCount = 0;
    int clockRate = 0;        // kHz
    int memoryClockRate = 0;  // kHz
    CUdevice device = 0;
};

}  // namespace vx::cu
