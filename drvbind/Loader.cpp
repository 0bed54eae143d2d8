#include "drvbind/Loader.h"

#include <cstdio>
#include <iostream>

#include "drvbind/EntryPoints.h"
#include "drvbind/Lookup.h"
#include "platform/win32/Win32.h"

using drvbind::EntryPoint;
using drvbind::forEachEntryPoint;
using drvbind::FunctionSet;

namespace {

constexpr const char* kDefaultLibrary = "nvcuda.dll";
constexpr FunctionSet kRequiredSet = FunctionSet::Api30;

enum class Family { Api, GL };

struct SetRow {
    FunctionSet set;
    Family family;
    int level;
};

// In the order of resolution, which within a family is that of the levels.
constexpr SetRow kSets[] = {
    {FunctionSet::Api30, Family::Api, 3000}, {FunctionSet::Api31, Family::Api, 3010},
    {FunctionSet::Api32, Family::Api, 3020}, {FunctionSet::Api40, Family::Api, 4000},
    {FunctionSet::Api41, Family::Api, 4010}, {FunctionSet::Api42, Family::Api, 4020},
    {FunctionSet::Api50, Family::Api, 5000}, {FunctionSet::Api55, Family::Api, 5050},
    {FunctionSet::Api60, Family::Api, 6000}, {FunctionSet::Api65, Family::Api, 6050},
    {FunctionSet::Api70, Family::Api, 7000}, {FunctionSet::GL30, Family::GL, 3000},
    {FunctionSet::WGL30, Family::GL, 3000},  {FunctionSet::GL41, Family::GL, 4010},
};

HMODULE libraryHandle = nullptr;
int functionSetLevel = 0;
int glFunctionSetLevel = 0;

struct LibraryUnloader {
    ~LibraryUnloader() { drvbindFree(); }
} libraryUnloader;

template <class Visit>
void forEachIn(FunctionSet set, Visit visit) {
    forEachEntryPoint([&](const EntryPoint& entry, auto& pointer) {
        if (entry.set == set) visit(entry.name, pointer);
    });
}

void resolve(FunctionSet set) {
    forEachIn(set, [](const char* name, auto& pointer) {
        pointer = loadEntryPoint<std::decay_t<decltype(pointer)>>(libraryHandle, name);
    });
}

bool isComplete(FunctionSet set) {
    bool complete = true;
    forEachIn(set, [&](const char*, auto pointer) { complete = complete && pointer; });
    return complete;
}

bool accept(const std::string& path) {
    libraryHandle = LoadLibraryA(path.c_str());
    if (!libraryHandle) return false;
    resolve(kRequiredSet);
    if (isComplete(kRequiredSet)) return true;

    drvbindFree();
    forEachIn(kRequiredSet, [](const char*, auto& pointer) { pointer = nullptr; });
    return false;
}

// A gap in a lower set does not count against a higher one.
int highestLevel(Family family) {
    int level = 0;
    for (const SetRow& row : kSets) {
        if (row.family == family && isComplete(row.set)) level = row.level;
    }
    return level;
}

std::string labelOf(int level) {
    return std::to_string(levelMajor(level)) + "." + std::to_string(levelMinor(level));
}

void writeVersion(int level, int* major, int* minor) {
    *major = static_cast<int>(levelMajor(level));
    *minor = static_cast<int>(levelMinor(level));
}

void report(const std::string& text) {
    std::cout << "[drvbind] " + text << std::endl;
}

const char* tagOf(const std::string& symbol) {
    if (symbol.find("_v2") != std::string::npos) return "v2";
    return symbol.find("_v3") != std::string::npos ? "v3" : "v1";
}

}  // namespace

int drvbindInit(const std::string* libraryPath, std::string* loadedFrom) {
    if (libraryHandle) return CUDA_SUCCESS;

    const std::string path = libraryPath ? *libraryPath : kDefaultLibrary;
    if (!accept(path)) {
        report("Could not load CUDA library");
        return CUDA_ERROR_NOT_FOUND;
    }
    report("CUDA library loaded from: " + path);
    if (loadedFrom) *loadedFrom = path;

    for (const SetRow& row : kSets) {
        if (row.set != kRequiredSet) resolve(row.set);
    }
    functionSetLevel = highestLevel(Family::Api);
    glFunctionSetLevel = highestLevel(Family::GL);
    report("Highest available function set: " + labelOf(functionSetLevel));
    report(glFunctionSetLevel ? "Highest available GL function set: " + labelOf(glFunctionSetLevel)
                              : "Cannot get any GL version. ");
    return CUDA_SUCCESS;
}

void drvbindFree() {
    if (libraryHandle) FreeLibrary(libraryHandle);
    libraryHandle = nullptr;
}

bool drvbindIsLoaded() {
    return libraryHandle != nullptr;
}

const char* drvbindMissingEntryPoint() {
    const char* missing = nullptr;
    forEachEntryPoint([&](const EntryPoint& entry, auto pointer) {
        if (!missing && entry.use == drvbind::Use::Used && !pointer) missing = entry.name;
    });
    return missing;
}

int drvbindFunctionSetLevel() {
    return functionSetLevel;
}

int drvbindGLFunctionSetLevel() {
    return glFunctionSetLevel;
}

void drvbindFunctionSetVersion(int* major, int* minor) {
    writeVersion(functionSetLevel, major, minor);
}

void drvbindGLFunctionSetVersion(int* major, int* minor) {
    writeVersion(glFunctionSetLevel, major, minor);
}

unsigned levelMajor(unsigned level) {
    return level / 1000;
}

unsigned levelMinor(unsigned level) {
    return level % 100 / 10;
}

void drvbindPrintFunctionTable() {
    for (const SetRow& row : kSets) {
        std::printf("\n--- %s ----\n\n", labelOf(row.level).c_str());
        forEachIn(row.set, [](const char* name, auto pointer) {
            std::printf(pointer ? "%s\t%p\n" : "[!]%s\t%p\n", name, reinterpret_cast<void*>(pointer));
        });
    }
}

void drvbindPrintBoundFunctions() {
    for (const auto& [name, bound] : boundFunctions) {
        std::printf("%s%s\t%s\t0x%p\n", bound.address ? "" : "[!]", name.c_str(), tagOf(bound.symbol), bound.address);
    }
}
