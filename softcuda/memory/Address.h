#pragma once

// A device address is no host address. Its upper half names a segment, which is one allocation or the window onto one
// of a kernel's own spaces, and its lower half is the offset in there. So every access can be checked to the byte.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace softcuda {

using Bytes = std::vector<std::byte>;

// New memory is filled with this, so that what reads it before writing gets a wrong answer, and always the same one.
constexpr std::byte kUnwritten{0xcd};

enum class Space : uint8_t { Generic, Param, Const, Shared, Local, Global };

constexpr uint32_t segmentOf(uint64_t address) {
    return static_cast<uint32_t>(address >> 32);
}

constexpr uint32_t offsetOf(uint64_t address) {
    return static_cast<uint32_t>(address);
}

constexpr uint64_t startOf(uint32_t segment) {
    return uint64_t{segment} << 32;
}

// What turns an address in `space` into a generic one. Global addresses are generic as they are.
constexpr uint64_t windowOf(Space space) {
    return space == Space::Global ? 0 : startOf(static_cast<uint32_t>(space));
}

// Whether `count` bytes from `offset` lie within `size`, with no sum that could overflow.
constexpr bool fits(uint64_t offset, uint64_t count, uint64_t size) {
    return offset <= size && count <= size - offset;
}

}  // namespace softcuda
