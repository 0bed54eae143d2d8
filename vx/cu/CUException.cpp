#include "vx/cu/CUException.h"

#include <algorithm>
#include <utility>

#include "vx/base/Log.h"

namespace vx::cu {
namespace {

// The 48 codes that results name. Those who read results match these texts, so newer codes stay "unknown".
constexpr struct {
    unsigned first, last;
} kNamedCodes[] = {{0, 8},     {100, 101}, {200, 202}, {205, 216}, {300, 304}, {400, 400},
                   {500, 500}, {600, 600}, {700, 705}, {708, 713}, {716, 716}, {719, 719}};

bool isNamed(unsigned code) {
    return std::any_of(std::begin(kNamedCodes), std::end(kNamedCodes),
                       [code](const auto& range) { return range.first <= code && code <= range.last; });
}

// Empty for a code that we do not know.
std::string enumeratorOf(CUresult result) {
#define NAME_OF(name, value) \
    case name: return #name;
    switch (result) { DRVBIND_RESULTS(NAME_OF) }
#undef NAME_OF
    return "";
}

}  // namespace

CUException::CUException(const std::string& errorName, std::string file, unsigned line)
    : Exception("CUDA error: [" + errorName + "]", std::move(file), line) {}

std::string cuResultName(const CUresult& result) {
    return enumeratorOf(isNamed(result) ? result : CUDA_ERROR_UNKNOWN);
}

void throwCUResult(CUresult result, const char* file, unsigned line) {
    if (!isNamed(result)) {
        const std::string name = enumeratorOf(result);
        logError("The CUDA driver returned %s%s", static_cast<int>(result), name.empty() ? "" : " (" + name + ")");
    }
    throw CUException(cuResultName(result), file, line);
}

}  // namespace vx::cu
