#pragma once

// The one device: what it says of itself, and the limits that it enforces.

#include <array>
#include <cstddef>

namespace softcuda {

using Dim3 = std::array<unsigned, 3>;

constexpr const char* kDeviceName = "softcuda software device on the CPU";
constexpr int kDriverVersion = 13000;
constexpr int kCapabilityMajor = 7;
constexpr int kCapabilityMinor = 5;

constexpr unsigned kWarpSize = 32;
constexpr unsigned kMaxBlockThreads = 1024;
constexpr Dim3 kMaxBlock = {1024, 1024, 64};
constexpr Dim3 kMaxGrid = {0x7fffffff, 65535, 65535};

constexpr size_t kKiB = 1024;
constexpr size_t kMaxParameterBytes = 4 * kKiB;
constexpr size_t kMaxConstantBytes = 64 * kKiB;
constexpr size_t kMaxSharedBytes = 48 * kKiB;
constexpr size_t kMaxLocalBytes = 64 * kKiB;
constexpr size_t kMaxModuleGlobalBytes = 64 * kKiB * kKiB;
constexpr size_t kMaxAllocationBytes = 2 * kKiB * kKiB * kKiB;
constexpr size_t kMaxArraySide = 65536;

}  // namespace softcuda
