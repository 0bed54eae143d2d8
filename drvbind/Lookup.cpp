#include "drvbind/Lookup.h"

#include "drvbind/EntryPoints.h"
#include "platform/win32/Win32.h"

namespace drvbind {
namespace {

bool takesOtherArguments(const std::string& name, const std::string& suffix) {
    Exports exports = Exports::V1;
    forEachEntryPoint([&](const EntryPoint& entry, auto) {
        if (name == entry.name) exports = entry.exports;
    });
    return (exports == Exports::V1NotV2 && suffix == "_v2") || (exports == Exports::V2NotV3 && suffix == "_v3");
}

BoundFunction newestExport(HMODULE library, const std::string& name) {
    for (const char* suffix : {"_v3", "_v2", ""}) {
        if (takesOtherArguments(name, suffix)) continue;
        const std::string symbol = name + suffix;
        if (const auto address = GetProcAddress(library, symbol.c_str()))
            return {symbol, reinterpret_cast<void*>(address)};
    }
    return {name, nullptr};
}

}  // namespace

void* findExport(void* library, const char* name) {
    const BoundFunction found = newestExport(static_cast<HMODULE>(library), name);
    boundFunctions.emplace(name, found);
    return found.address;
}

}  // namespace drvbind
