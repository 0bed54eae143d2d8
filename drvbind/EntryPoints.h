#pragma once

// The only road to the driver: one pointer for each entry point, named like it, so that cuInit(0) reads as a direct
// call. drvbindInit fills them, and they are valid only while drvbindIsLoaded().

#include "drvbind/DriverApi.h"

// The namespace keeps the symbols apart from the driver's own functions, whatever the linker is told to export.
inline namespace drvbind_pointers {
#define DRVBIND_POINTER(set, use, exports, name, parameters) inline drvbind::prototype::name* name = nullptr;
DRVBIND_ENTRY_POINTS(DRVBIND_POINTER)
#undef DRVBIND_POINTER
}  // namespace drvbind_pointers

namespace drvbind {

enum class FunctionSet {
    Api30,
    Api31,
    Api32,
    Api40,
    Api41,
    Api42,
    Api50,
    Api55,
    Api60,
    Api65,
    Api70,
    GL30,
    WGL30,
    GL41
};
enum class Use { Used, Idle };
enum class Exports { V1, V2, V3, V1NotV2, V2NotV3 };

// A row of the list, which explains the columns.
struct EntryPoint {
    FunctionSet set;
    Use use;
    Exports exports;
    const char* name;
};

// Calls visit(entryPoint, pointer) for each row in turn, with a reference to its pointer.
template <class Visit>
void forEachEntryPoint(Visit visit) {
#define DRVBIND_VISIT(set, use, exports, name, parameters) \
    visit(EntryPoint{FunctionSet::set, Use::use, Exports::exports, #name}, ::name);
    DRVBIND_ENTRY_POINTS(DRVBIND_VISIT)
#undef DRVBIND_VISIT
}

}  // namespace drvbind
