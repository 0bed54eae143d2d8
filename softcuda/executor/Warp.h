#pragma once

#include <cstring>
#include <type_traits>

#include "softcuda/BitCast.h"
#include "softcuda/executor/Program.h"

namespace softcuda {

class Block;

using LaneMask = uint32_t;
constexpr LaneMask kAllLanes = ~LaneMask{0};

struct alignas(16) Row {
    uint32_t lanes[kWarpSize];
};

template <class T>
constexpr unsigned kRowsOf = sizeof(T) == 8 ? 2 : 1;

template <class T>
T readLane(const Row* rows, unsigned lane) {
    if constexpr (sizeof(T) == 8) {
        return bitCast<T>(uint64_t{rows[1].lanes[lane]} << 32 | rows[0].lanes[lane]);
    } else if constexpr (sizeof(T) == 4) {
        return bitCast<T>(rows->lanes[lane]);
    } else {
        return static_cast<T>(rows->lanes[lane]);
    }
}

// A narrow integer is extended to the whole row as its type says.
template <class T>
void writeLane(Row* rows, unsigned lane, T value) {
    if constexpr (sizeof(T) == 8) {
        rows[0].lanes[lane] = static_cast<uint32_t>(bitCast<uint64_t>(value));
        rows[1].lanes[lane] = static_cast<uint32_t>(bitCast<uint64_t>(value) >> 32);
    } else if constexpr (sizeof(T) == 4) {
        rows->lanes[lane] = bitCast<uint32_t>(value);
    } else {
        rows->lanes[lane] = static_cast<uint32_t>(int32_t{value});
    }
}

inline unsigned firstLane(LaneMask lanes) {
    return __builtin_ctz(lanes);
}

template <class Visit>
void forEachLane(LaneMask lanes, Visit visit) {
    for (; lanes != 0; lanes &= lanes - 1) visit(firstLane(lanes));
}

// 32 threads that run together. Where they part at a branch, those at the earliest instruction run first, so that they
// join the others again where the paths meet.
class Warp {
public:
    // The registers and the local memory are borrowed from the block.
    Warp(Block& block, Row* registers, std::byte* local, LaneMask threads)
        : block(block), local(local), registers(registers), threads(threads) {}

    void restart() { waiting.assign(1, {0, threads}); }

    // Runs until every thread has ended or waits at a barrier. Returns whether any waits; the next call lets it pass.
    bool runToBarrier(const Instruction* code);

    LaneMask active() const { return active_; }
    Row* row(RowIndex index) const { return registers + index; }
    void fill(RowIndex index, uint32_t value) const;

    // Sets the active lanes of a row.
    void assign(RowIndex index, const Row& values) const {
        if (active_ == kAllLanes) {
            *row(index) = values;
        } else {
            assignSome(index, values);
        }
    }

    Block& block;
    std::byte* const local;  // the first lane's; those of the others follow

private:
    // Lanes that go on at the same instruction.
    struct Path {
        uint64_t position;
        LaneMask lanes;
    };
    using Paths = std::vector<Path>;  // the earliest last

    static void join(Paths& paths, Path path);
    void runPath(const Instruction* code, uint64_t position);
    LaneMask lanesTaking(const Instruction& branch) const;
    void assignSome(RowIndex index, const Row& values) const;

    Row* const registers;
    const LaneMask threads;  // not all lanes in a block's last warp
    LaneMask active_ = 0;
    Paths ready;
    Paths waiting;  // at a barrier
};

}  // namespace softcuda
