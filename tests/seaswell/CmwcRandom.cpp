#include "tests/seaswell/CmwcRandom.h"

#include <array>

namespace {

constexpr uint32_t kTableSize = 4096;
constexpr uint64_t kMultiplier = 18782;
constexpr uint32_t kComplement = 0xFFFFFFFE;

using Table = std::array<uint32_t, kTableSize>;

constexpr Table seededTable() {
    constexpr uint32_t kSeed = 666;
    constexpr uint32_t kGoldenRatio = 0x9E3779B9;
    Table q = {kSeed, kSeed + kGoldenRatio, kSeed + 2 * kGoldenRatio};
    for (uint32_t j = 3; j < kTableSize; ++j) q[j] = q[j - 3] ^ q[j - 2] ^ kGoldenRatio ^ j;
    return q;
}

Table table = seededTable();
uint32_t carry = 362436;
uint32_t position = kTableSize - 1;

}  // namespace

uint32_t CmwcRandom::next() {
    position = (position + 1) % kTableSize;
    const uint64_t t = kMultiplier * table[position] + carry;
    carry = static_cast<uint32_t>(t >> 32);
    auto x = static_cast<uint32_t>(t + carry);
    if (x < carry) {
        ++x;
        ++carry;
    }
    table[position] = kComplement - x;
    return table[position];
}

float CmwcRandom::uniform(float a, float b) {
    return (b - a) * (static_cast<float>(next()) / 0x1p32f) + a;
}
