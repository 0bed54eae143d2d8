// ld, st, tex and sust. Each lane's access is checked before it is made.

#include <algorithm>

#include "softcuda/executor/Block.h"
#include "softcuda/executor/Operations.h"

namespace softcuda {
namespace {

enum class Access { Read, Write };

Region regionFor(const Warp& warp, const Instruction& instruction, uint32_t segment, Access access) {
    const Region region = warp.block.region(segment, warp);
    const bool readOnly = region.space == Space::Const || region.space == Space::Param;
    require(instruction.space == Space::Generic || instruction.space == region.space, CUDA_ERROR_ILLEGAL_ADDRESS);
    require(access == Access::Read || !readOnly, CUDA_ERROR_ILLEGAL_ADDRESS);
    return region;
}

// Whether the accesses of all 32 lanes are aligned and lie in the region of one segment. It also gives their offsets,
// and is written without branches and in 32 bits so that it vectorises.
bool allFit(const Row* base, uint64_t displacement, uint32_t size, uint32_t segment, const Region& region,
            Row& offsets) {
    if (region.size < size) return false;
    const auto lastOffset = static_cast<uint32_t>(region.size - size);
    uint32_t misfit = 0;
    for (unsigned lane = 0; lane < kWarpSize; ++lane) {
        const uint32_t offset = base[0].lanes[lane] + offsetOf(displacement);
        const uint32_t carry = offset < offsetOf(displacement);
        misfit |= (base[1].lanes[lane] + segmentOf(displacement) + carry) ^ segment;
        misfit |= (offset & (size - 1)) | uint32_t{offset > lastOffset};
        offsets.lanes[lane] = offset;
    }
    return misfit == 0;
}

// Calls visit(lane, bytes) for each active lane.
template <size_t kSize, class Visit>
void forEachAccess(const Warp& warp, const Instruction& instruction, Access access, Visit visit) {
    const Row* base = warp.row(instruction.rows[0]);
    const auto addressOf = [&](unsigned lane) { return readLane<uint64_t>(base, lane) + instruction.immediate; };
    uint32_t segment = segmentOf(addressOf(firstLane(warp.active())));
    Region region = regionFor(warp, instruction, segment, access);

    Row offsets;
    if (warp.active() == kAllLanes && allFit(base, instruction.immediate, kSize, segment, region, offsets)) {
        for (unsigned lane = 0; lane < kWarpSize; ++lane) visit(lane, region.at(lane, offsets.lanes[lane]));
        return;
    }
    forEachLane(warp.active(), [&](unsigned lane) {
        const uint64_t address = addressOf(lane);
        if (segmentOf(address) != segment) {
            segment = segmentOf(address);
            region = regionFor(warp, instruction, segment, access);
        }
        require(address % kSize == 0, CUDA_ERROR_MISALIGNED_ADDRESS);
        require(fits(offsetOf(address), kSize, region.size), CUDA_ERROR_ILLEGAL_ADDRESS);
        visit(lane, region.at(lane, offsetOf(address)));
    });
}

// The `kCount` values that an instruction moves, which lie side by side in memory.
template <class T, unsigned kCount>
class Values {
public:
    static constexpr size_t kSize = sizeof(T) * kCount;

    Values(const Warp& warp, const RowIndex* indices) {
        for (unsigned i = 0; i < kCount; ++i) rows[i] = warp.row(indices[i]);
    }

    void load(unsigned lane, const void* bytes) const {
        const auto values = readAs<std::array<T, kCount>>(bytes);
        for (unsigned i = 0; i < kCount; ++i) writeLane(rows[i], lane, values[i]);
    }

    void store(unsigned lane, std::byte* bytes) const {
        std::array<T, kCount> values;
        for (unsigned i = 0; i < kCount; ++i) values[i] = readLane<T>(rows[i], lane);
        std::memcpy(bytes, values.data(), kSize);
    }

private:
    Row* rows[kCount];
};

template <class Moved>
struct Load {
    static void run(Warp& warp, const Instruction& instruction) {
        const Moved values(warp, &instruction.rows[1]);
        forEachAccess<Moved::kSize>(warp, instruction, Access::Read,
                                    [&](unsigned lane, const std::byte* bytes) { values.load(lane, bytes); });
    }
};

template <class Moved>
struct Store {
    static void run(Warp& warp, const Instruction& instruction) {
        const Moved values(warp, &instruction.rows[1]);
        forEachAccess<Moved::kSize>(warp, instruction, Access::Write,
                                    [&](unsigned lane, std::byte* bytes) { values.store(lane, bytes); });
    }
};

// To a kernel, an object that is gone or not mapped is just memory that it must not touch.
template <class Object>
Object& existing(Object* object) {
    require(object != nullptr, CUDA_ERROR_ILLEGAL_ADDRESS);
    return *object;
}

Array& reachableArray(Memory& memory, CUarray handle) {
    Array& array = existing(memory.arrays.find(handle));
    require(array.state != Array::State::Unmapped, CUDA_ERROR_ILLEGAL_ADDRESS);
    return array;
}

// Calls visit(handle, lanes) for each texture or surface object that the active lanes name; mostly there is one.
template <class Visit>
void forEachObject(const Warp& warp, const Instruction& instruction, Visit visit) {
    const Row* handles = warp.row(instruction.rows[0]);
    for (LaneMask left = warp.active(); left != 0;) {
        const auto handle = readLane<uint64_t>(handles, firstLane(left));
        LaneMask lanes = 0;
        forEachLane(left,
                    [&](unsigned lane) { lanes |= LaneMask{readLane<uint64_t>(handles, lane) == handle} << lane; });
        visit(handle, lanes);
        left &= ~lanes;
    }
}

template <class Coordinate>
void readTexture(Warp& warp, const Instruction& instruction) {
    Memory& memory = warp.block.memory();
    const Values<uint32_t, 4> values(warp, &instruction.rows[kFirstImageValue]);
    forEachObject(warp, instruction, [&](CUtexObject handle, LaneMask lanes) {
        const Texture& texture = existing(memory.textures.find(handle));
        const Array& array = reachableArray(memory, texture.array());
        forEachLane(lanes, [&](unsigned lane) {
            const auto x = readLane<Coordinate>(warp.row(instruction.rows[1]), lane);
            const auto y = readLane<Coordinate>(warp.row(instruction.rows[2]), lane);
            const Texel texel =
                std::is_integral_v<Coordinate> ? texture.fetch(array, x, y) : texture.sample(array, x, y);
            values.load(lane, &texel);
        });
    });
}

// Where `size` bytes at (x, y) go, or null for nowhere. x counts bytes, not texels.
std::byte* surfaceBytes(Array& array, int64_t x, int64_t y, int64_t size, OutOfRange mode) {
    require(x % size == 0, CUDA_ERROR_MISALIGNED_ADDRESS);
    const int64_t lastX = (static_cast<int64_t>(array.rowBytes()) / size - 1) * size;
    const int64_t lastY = static_cast<int64_t>(array.height) - 1;
    if (x < 0 || x > lastX || y < 0 || y > lastY) {
        require(mode != OutOfRange::Trap, CUDA_ERROR_ILLEGAL_ADDRESS);
        if (mode == OutOfRange::Ignore || lastX < 0) return nullptr;
    }
    return array.bytes.data() + std::clamp<int64_t>(y, 0, lastY) * array.rowBytes() + std::clamp<int64_t>(x, 0, lastX);
}

template <class Moved>
struct SurfaceStore {
    static void run(Warp& warp, const Instruction& instruction) {
        Memory& memory = warp.block.memory();
        const Moved values(warp, &instruction.rows[kFirstImageValue]);
        const auto mode = static_cast<OutOfRange>(instruction.immediate);
        forEachObject(warp, instruction, [&](CUsurfObject handle, LaneMask lanes) {
            Array& array = reachableArray(memory, existing(memory.surfaces.find(handle)));
            forEachLane(lanes, [&](unsigned lane) {
                const auto x = readLane<int32_t>(warp.row(instruction.rows[1]), lane);
                const auto y = readLane<int32_t>(warp.row(instruction.rows[2]), lane);
                if (std::byte* bytes = surfaceBytes(array, x, y, Moved::kSize, mode)) values.store(lane, bytes);
            });
        });
    }
};

template <template <class> class Move, class T>
Operation withCount(unsigned count) {
    if (count == 1) return Move<Values<T, 1>>::run;
    return count == 2 ? Move<Values<T, 2>>::run : Move<Values<T, 4>>::run;
}

// Only the size matters, and for what is narrower than a row the sign.
template <template <class> class Move>
Operation moving(Type type, unsigned count) {
    const bool isSigned = type.kind == Type::Signed;
    if (type.bits == 8) return isSigned ? withCount<Move, int8_t>(count) : withCount<Move, uint8_t>(count);
    if (type.bits == 16) return isSigned ? withCount<Move, int16_t>(count) : withCount<Move, uint16_t>(count);
    return type.bits == 32 ? withCount<Move, uint32_t>(count) : withCount<Move, uint64_t>(count);
}

}  // namespace

Operation loadOperation(Type type, unsigned count) {
    return moving<Load>(type, count);
}

Operation storeOperation(Type type, unsigned count) {
    return moving<Store>(type, count);
}

Operation textureOperation(Type coordinates) {
    return coordinates.kind == Type::Float ? readTexture<float> : readTexture<int32_t>;
}

Operation surfaceStoreOperation(Type type, unsigned count) {
    return moving<SurfaceStore>(type, count);
}

}  // namespace softcuda
