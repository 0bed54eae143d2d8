#include "platform/softcuda/executor/Warp.h"

#include <algorithm>
#include <limits>

namespace softcuda {

constexpr uint32_t kNowhere = std::numeric_limits<uint32_t>::max();

void Warp::restart() {
    parked = threads;
    positions.fill(0);
}

bool Warp::runToBarrier(const Instruction* code) {
    LaneMask waiting = 0;
    while (const LaneMask ready = parked & ~waiting) {
        uint32_t earliest = kNowhere;
        forEachLane(ready, [&](unsigned lane) { earliest = std::min(earliest, positions[lane]); });

        uint32_t meeting = kNowhere;
        active_ = 0;
        forEachLane(ready, [&](unsigned lane) {
            if (positions[lane] == earliest) {
                active_ |= 1u << lane;
            } else {
                meeting = std::min(meeting, positions[lane]);
            }
        });
        parked &= ~active_;
        waiting |= runPath(code, earliest, meeting);
    }
    return waiting != 0;
}

// Runs the active lanes until they part, reach the position where others are parked, or stop. Returns those that have
// stopped at a barrier.
LaneMask Warp::runPath(const Instruction* code, uint32_t position, uint32_t meeting) {
    while (position < meeting) {
        const Instruction& instruction = code[position++];
        if (instruction.flow == Flow::Next) {
            instruction.operation(*this, instruction);
        } else if (instruction.flow == Flow::Exit) {
            return 0;
        } else if (instruction.flow == Flow::Barrier) {
            park(active_, position);
            return active_;
        } else if (const LaneMask taking = lanesTaking(instruction); taking == active_) {
            position = static_cast<uint32_t>(instruction.immediate);
        } else if (taking != 0) {
            park(taking, static_cast<uint32_t>(instruction.immediate));
            active_ &= ~taking;
            break;
        }
    }
    park(active_, position);
    return 0;
}

LaneMask Warp::lanesTaking(const Instruction& branch) const {
    const Row* predicate = row(branch.rows[0]);
    LaneMask set = 0;
    for (unsigned lane = 0; lane < kWarpSize; ++lane) set |= LaneMask{readLane<bool>(predicate, lane)} << lane;
    return active_ & (branch.flow == Flow::BranchIf ? set : ~set);
}

void Warp::park(LaneMask lanes, uint32_t position) {
    forEachLane(lanes, [&](unsigned lane) { positions[lane] = position; });
    parked |= lanes;
}

void Warp::fill(RowIndex index, uint32_t value) const {
    std::fill_n(row(index)->lanes, kWarpSize, value);
}

void Warp::assignSome(RowIndex index, const Row& values) const {
    forEachLane(active_, [&](unsigned lane) { row(index)->lanes[lane] = values.lanes[lane]; });
}

}  // namespace softcuda
