#pragma once

#include <map>
#include <string>

// What the lookup of one entry point found.
struct BoundFunction {
    std::string symbol;  // the base name when nothing was found
    void* address;
};

// The first lookup of each base name. Being inline, it is made before and destroyed after the static objects of every
// file that includes this one.
inline std::map<std::string, const BoundFunction> boundFunctions;

namespace drvbind {

// The newest export of `name` that has the prototype we declare, or null. `library` is a module handle.
void* findExport(void* library, const char* name);

}  // namespace drvbind

template <class Pointer>
Pointer loadEntryPoint(void* library, const char* name) {
    return reinterpret_cast<Pointer>(drvbind::findExport(library, name));
}
