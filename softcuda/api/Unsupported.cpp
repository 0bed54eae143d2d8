// The entry points that a driver must have but that nothing here calls.

#include "softcuda/api/Driver.h"

#define SOFTCUDA_REFUSE(symbol, parameters)                 \
    extern "C" SOFTCUDA_EXPORT CUresult symbol parameters { \
        return CUDA_ERROR_NOT_SUPPORTED;                    \
    }

#define SOFTCUDA_REFUSE_IDLE(set, use, exports, name, parameters) \
    DRVBIND_IF_IDLE(use, SOFTCUDA_REFUSE(DRVBIND_SYMBOL(exports, name), parameters))
DRVBIND_ENTRY_POINTS(SOFTCUDA_REFUSE_IDLE)

// A current driver has these newer forms with other arguments, so a loader that binds them must fail here as well.
SOFTCUDA_REFUSE(cuCtxCreate_v3, (CUcontext*, void* /*affinities*/, int /*count*/, unsigned, CUdevice))
SOFTCUDA_REFUSE(cuCtxSynchronize_v2, (CUcontext))
SOFTCUDA_REFUSE(cuCtxGetDevice_v2, (CUdevice*, CUcontext))
