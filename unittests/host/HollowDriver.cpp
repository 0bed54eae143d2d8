// Stands in for a system's CUDA driver. It does nothing and reports success, except for the entry point named in
// HOLLOW_CALL: that returns the code in HOLLOW_ANSWER, or with "hang" never returns. HOLLOW_DEVICES is 1 unless set.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "drvbind/DriverApi.h"

namespace {

std::string setting(const char* name, const char* otherwise = "") {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

CUresult answer(const char* call) {
    if (setting("HOLLOW_CALL") != call) return CUDA_SUCCESS;
    if (setting("HOLLOW_ANSWER") == "hang") {
        std::fputs("the driver hangs\n", stderr);
        for (;;) pause();
    }
    return static_cast<CUresult>(std::stoi(setting("HOLLOW_ANSWER")));
}

}  // namespace

extern "C" CUresult cuDeviceGetCount(int* count) {
    *count = std::stoi(setting("HOLLOW_DEVICES", "1"));
    return CUDA_SUCCESS;
}

extern "C" CUresult cuDeviceGetName(char* name, int capacity, CUdevice) {
    std::snprintf(name, capacity, "hollow device");
    return CUDA_SUCCESS;
}

// These two have been defined.
#define cuDeviceGetCount unusedCount
#define cuDeviceGetName unusedName

#define ANSWER(set, use, exports, name, parameters)                \
    extern "C" CUresult DRVBIND_SYMBOL(exports, name) parameters { \
        return answer(#name);                                      \
    }
DRVBIND_ENTRY_POINTS(ANSWER)
