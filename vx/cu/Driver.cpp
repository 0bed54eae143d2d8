#include "vx/cu/Driver.h"

#include "drvbind/Loader.h"
#include "vx/cu/CUException.h"

namespace vx::cu {

bool startDriver() {
    // Not the same as being loaded: after a failed cuInit the next test must try again.
    static bool initialized = false;
    if (!drvbindIsLoaded()) {
        initialized = false;
        if (drvbindInit() != 0) return false;
    }
    if (const char* missing = drvbindMissingEntryPoint()) {
        VX_THROW(std::string("[cu::Environment] The CUDA driver lacks the entry point ") + missing + ".");
    }
    if (!initialized) VX_CHECK_CU(cuInit(0));
    initialized = true;
    return true;
}

int deviceCount() {
    int count = 0;
    VX_CHECK_CU(cuDeviceGetCount(&count));
    return count;
}

void DeviceInfo::query(int ordinal) {
    int version = 0;
    VX_CHECK_CU(cuDriverGetVersion(&version));
    driverVersion = {version / 1000, version % 100 / 10, 0};
    VX_CHECK_CU(cuDeviceGet(&device, ordinal));

    constexpr int kNameLength = 256;
    char name[kNameLength + 1] = "";  // the last zero stays, whatever the driver writes
    VX_CHECK_CU(cuDeviceGetName(name, kNameLength, device));
    deviceName = name;

    VX_CHECK_CU(cuDeviceComputeCapability(&computeCapability.major, &computeCapability.minor, device));
    VX_CHECK_CU(cuDeviceGetAttribute(&multiProcessorCount, CU_DEVICE_ATTRIBUTE_MULTIPROCESSOR_COUNT, device));
    VX_CHECK_CU(cuDeviceGetAttribute(&clockRate, CU_DEVICE_ATTRIBUTE_CLOCK_RATE, device));
    VX_CHECK_CU(cuDeviceGetAttribute(&memoryClockRate, CU_DEVICE_ATTRIBUTE_MEMORY_CLOCK_RATE, device));
}

}  // namespace vx::cu
