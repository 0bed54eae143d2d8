#include "unittests/support/DriverSpy.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <type_traits>

namespace support {
namespace {

DriverSpy* active = nullptr;

const std::map<std::string, std::string> kGivenBackBy = {
    {"cuArrayCreate", "cuArrayDestroy"},
    {"cuCtxCreate", "cuCtxDestroy"},
    {"cuGraphicsGLRegisterBuffer", "cuGraphicsUnregisterResource"},
    {"cuGraphicsGLRegisterImage", "cuGraphicsUnregisterResource"},
    {"cuGraphicsMapResources", "cuGraphicsUnmapResources"},
    {"cuMemAlloc", "cuMemFree"},
    {"cuModuleLoad", "cuModuleUnload"},
    {"cuStreamCreate", "cuStreamDestroy"},
    {"cuSurfObjectCreate", "cuSurfObjectDestroy"},
    {"cuTexObjectCreate", "cuTexObjectDestroy"},
};

bool givesBack(const std::string& name) {
    return std::any_of(kGivenBackBy.begin(), kGivenBackBy.end(), [&](const auto& pair) { return pair.second == name; });
}

// A handle is the first argument of the call that gives it back, and lies behind that of the call that makes it.
template <class First = int, class... Rest>
uint64_t handleIn(First first = 0, Rest...) {
    if constexpr (std::is_pointer_v<First>) return reinterpret_cast<uint64_t>(first);
    if constexpr (std::is_integral_v<First>) return first;
    return 0;
}

template <class... Args>
uint64_t handleAddressIn(Args... args) {
    return handleIn(args...);
}

// Mapping and unmapping take a list instead, which here is always of one resource.
uint64_t handleIn(unsigned, CUgraphicsResource* list, CUstream) {
    return handleIn(*list);
}

uint64_t handleAddressIn(unsigned, CUgraphicsResource* list, CUstream) {
    return handleIn(list);
}

}  // namespace

template <auto& kPointer, class... Args>
struct DriverSpy::Wrapper<kPointer, CUresult(Args...)> {
    static inline CUresult (*real)(Args...) = nullptr;
    static inline const char* name = nullptr;

    static void install(const char* entryPoint) {
        name = entryPoint;
        real = std::exchange(kPointer, call);
    }

    static CUresult call(Args... args) {
        const CUresult injected = active->begin(name, handleIn(args...));
        // A context goes all the same, so that the driver frees what failed calls have left in it.
        if (injected != CUDA_SUCCESS && active->calls.back() != "cuCtxDestroy") return injected;
        const CUresult result = real(args...);
        if (result == CUDA_SUCCESS) active->obtained(name, handleAddressIn(args...));
        return injected != CUDA_SUCCESS ? injected : result;
    }
};

#define WRAPPER(name) Wrapper<name, drvbind::prototype::name>

DriverSpy::DriverSpy() {
    active = this;
#define INSTALL(set, use, exports, name, parameters) DRVBIND_IF_USED(use, WRAPPER(name)::install(#name);)
    DRVBIND_ENTRY_POINTS(INSTALL)
}

DriverSpy::~DriverSpy() {
#define RESTORE(set, use, exports, name, parameters) DRVBIND_IF_USED(use, name = WRAPPER(name)::real;)
    DRVBIND_ENTRY_POINTS(RESTORE)
    active = nullptr;
}

void DriverSpy::failAt(size_t index, bool forGood) {
    firstFailure = index;
    lastFailure = forGood ? SIZE_MAX : index;
}

size_t DriverSpy::count(const std::string& name) const {
    return std::count(calls.begin(), calls.end(), name);
}

std::vector<std::string> DriverSpy::misaccounted() const {
    std::vector<std::string> faults = notHeld;
    for (const auto& object : held) faults.push_back("no " + object.first);
    return faults;
}

CUresult DriverSpy::begin(const char* name, uint64_t handle) {
    const size_t index = calls.size();
    calls.emplace_back(name);
    if (givesBack(name) && held.erase({name, handle}) == 0) notHeld.push_back(std::string("one more ") + name);
    if (index == firstFailure) return CUDA_ERROR_LAUNCH_FAILED;
    return index > firstFailure && index <= lastFailure ? CUDA_ERROR_ILLEGAL_ADDRESS : CUDA_SUCCESS;
}

void DriverSpy::obtained(const std::string& name, uint64_t handleAddress) {
    const auto pair = kGivenBackBy.find(name);
    if (pair == kGivenBackBy.end()) return;
    uint64_t handle = 0;
    std::memcpy(&handle, reinterpret_cast<const void*>(handleAddress), sizeof(handle));
    held.emplace(pair->second, handle);
}

}  // namespace support
