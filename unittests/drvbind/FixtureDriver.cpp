// A library with a driver's exports. Each of them only returns its own symbol.

#include "drvbind/EntryPointList.h"
#include "fixture_export.h"

#define TEXT_OF(symbol) #symbol
#define EXPORT(symbol)                               \
    extern "C" FIXTURE_EXPORT const char* symbol() { \
        return TEXT_OF(symbol);                      \
    }

#ifdef REQUIRED_ONLY
// Only for the required set does IN_<set> add an argument, which moves `Used` into second place.
#define IN_Api30 , Used
#define SECOND(first, second, ...) second
#define WANTED(...) SECOND(__VA_ARGS__, Idle, )
#else
#define WANTED(...) Used
#endif

#define EXPORT_IF(wanted, symbol) DRVBIND_IF_USED(wanted, EXPORT(symbol))
#define EXPORT_ROW(set, use, exports, name, parameters) EXPORT_IF(WANTED(IN_##set), DRVBIND_SYMBOL(exports, name))
DRVBIND_ENTRY_POINTS(EXPORT_ROW)

// Older forms, which a driver keeps.
EXPORT(cuCtxCreate)
EXPORT(cuTexRefSetAddress2D)
EXPORT(cuTexRefSetAddress2D_v2)

// Newer forms that take other arguments.
EXPORT(cuCtxCreate_v3)
EXPORT(cuCtxSynchronize_v2)
EXPORT(cuCtxGetDevice_v2)

// A newer form that the list does not know of.
EXPORT(cuStreamQuery_v3)
