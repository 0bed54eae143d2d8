#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/win32/Win32.h"

HMODULE LoadLibraryA(const char* name) {
    // dlopen would answer an empty name with the program itself.
    if (!name || !*name) return nullptr;
    return dlopen(std::strcmp(name, "nvcuda.dll") == 0 ? "libcuda.so.1" : name, RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE library, const char* name) {
    return library ? reinterpret_cast<FARPROC>(dlsym(library, name)) : nullptr;
}

BOOL FreeLibrary(HMODULE library) {
    return library && dlclose(library) == 0;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    count->QuadPart = std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    return true;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    frequency->QuadPart = std::nano::den;
    return true;
}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void GetSystemInfo(SYSTEM_INFO* info) {
    // Windows gives a process the same count all its life, and callers size their tables by it.
    static const long count = sysconf(_SC_NPROCESSORS_ONLN);
    info->dwNumberOfProcessors = count > 0 ? static_cast<DWORD>(count) : 1;
}
