#include "softcuda/executor/Warp.h"

#include <algorithm>
#include <limits>

namespace softcuda {

bool Warp::runToBarrier(const Instruction* code) {
    ready.swap(waiting);
    while (!ready.empty()) {
        const Path earliest = ready.back();
        ready.pop_back();
        active_ = earliest.lanes;
        runPath(code, earliest.position);
    }
    return !waiting.empty();
}

void Warp::join(Paths& paths, Path path) {
    const auto place =
        std::find_if(paths.begin(), paths.end(), [&](Path other) { return other.position <= path.position; });
    if (place != paths.end() && place->position == path.position) {
        place->lanes |= path.lanes;
    } else {
        paths.insert(place, path);
    }
}

// Runs the active lanes until they stop, part, or are no longer the earliest.
void Warp::runPath(const Instruction* code, uint64_t position) {
    const uint64_t meeting = ready.empty() ? std::numeric_limits<uint64_t>::max() : ready.back().position;
    while (position < meeting) {
        const Instruction& instruction = code[position++];
        if (instruction.flow == Flow::Next) {
            instruction.operation(*this, instruction);
        } else if (instruction.flow == Flow::Exit) {
            return;
        } else if (instruction.flow == Flow::Barrier) {
            return join(waiting, {position, active_});
        } else if (const LaneMask taking = lanesTaking(instruction); taking == active_) {
            position = instruction.immediate;
        } else if (taking != 0) {
            join(ready, {instruction.immediate, taking});
            return join(ready, {position, active_ & ~taking});
        }
    }
    join(ready, {position, active_});
}

LaneMask Warp::lanesTaking(const Instruction& branch) const {
    const Row* predicate = row(branch.rows[0]);
    LaneMask set = 0;
    for (unsigned lane = 0; lane < kWarpSize; ++lane) set |= LaneMask{readLane<bool>(predicate, lane)} << lane;
    return active_ & (branch.flow == Flow::BranchIf ? set : ~set);
}

void Warp::fill(RowIndex index, uint32_t value) const {
    std::fill_n(row(index)->lanes, kWarpSize, value);
}

void Warp::assignSome(RowIndex index, const Row& values) const {
    forEachLane(active_, [&](unsigned lane) { row(index)->lanes[lane] = values.lanes[lane]; });
}

}  // namespace softcuda
