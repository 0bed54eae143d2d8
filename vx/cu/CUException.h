#pragma once

#include <string>

#include "drvbind/EntryPoints.h"
#include "vx/base/Exception.h"

namespace vx::cu {

// An error that the CUDA driver reported.
class CUException : public Exception {
public:
    CUException(const std::string& errorName, std::string file, unsigned line);
};

// The enumerator's name for the codes of the table, and "CUDA_ERROR_UNKNOWN" for all others.
std::string cuResultName(const CUresult& result);

// A code that the exception's text cannot name goes to the log first.
[[noreturn]] void throwCUResult(CUresult result, const char* file, unsigned line);

// Throws CUException unless `result` is CUDA_SUCCESS.
inline void checkCUResult(const CUresult& result, const char* file, unsigned line) {
    if (result != CUDA_SUCCESS) throwCUResult(result, file, line);
}

}  // namespace vx::cu

#define VX_CHECK_CU(call) ::vx::cu::checkCUResult((call), __FILE__, __LINE__)
