#pragma once

// The Windows calls that the module makes: the system's own on Windows, equivalents over POSIX on Linux.
// For source files only, since <windows.h> brings macros such as `near` and `far`.

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <powrprof.h>

#else

#include <cstdint>

using BOOL = int;
using BOOLEAN = uint8_t;
using DWORD = uint32_t;
using ULONG = uint32_t;
using NTSTATUS = int32_t;
using HMODULE = void*;
using FARPROC = void (*)();

struct LARGE_INTEGER {
    int64_t QuadPart;
};

struct SYSTEM_INFO {
    DWORD dwNumberOfProcessors;
};

struct SYSTEM_BATTERY_STATE {
    BOOLEAN AcOnLine;
    BOOLEAN BatteryPresent;
    BOOLEAN Charging;
    BOOLEAN Discharging;
    BOOLEAN Spare1[3];
    uint8_t Tag;
    DWORD MaxCapacity;
    DWORD RemainingCapacity;
    DWORD Rate;
    DWORD EstimatedTime;
    DWORD DefaultAlert1;
    DWORD DefaultAlert2;
};

enum POWER_INFORMATION_LEVEL { SystemBatteryState = 5, ProcessorInformation = 11 };

// The name "nvcuda.dll" opens libcuda.so.1; any other is passed on as it is.
HMODULE LoadLibraryA(const char* name);
FARPROC GetProcAddress(HMODULE library, const char* name);
BOOL FreeLibrary(HMODULE library);

BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
void Sleep(DWORD milliseconds);

void GetSystemInfo(SYSTEM_INFO* info);
NTSTATUS CallNtPowerInformation(POWER_INFORMATION_LEVEL level, void* input, ULONG inputSize, void* output,
                                ULONG outputSize);

#endif

// Windows documents this record, but its headers leave it to the caller to declare.
struct PROCESSOR_POWER_INFORMATION {
    ULONG Number;
    ULONG MaxMhz;
    ULONG CurrentMhz;
    ULONG MhzLimit;
    ULONG MaxIdleState;
    ULONG CurrentIdleState;
};

static_assert(sizeof(PROCESSOR_POWER_INFORMATION) == 24 && sizeof(SYSTEM_BATTERY_STATE) == 32);
