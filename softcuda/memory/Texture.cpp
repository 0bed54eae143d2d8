#include "softcuda/memory/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "softcuda/BitCast.h"
#include "softcuda/DriverError.h"

namespace softcuda {
namespace {

constexpr int64_t kOutside = -1;

// A GPU keeps the weights of its linear filter with eight binary places.
constexpr float kWeightSteps = 256;

// Far beyond any array, and safe to turn into an integer. NaN becomes 0.
float bounded(float coordinate) {
    constexpr float kLimit = 1 << 30;
    return std::isnan(coordinate) ? 0 : std::clamp(coordinate, -kLimit, kLimit);
}

int64_t floorOf(float coordinate) {
    return static_cast<int64_t>(std::floor(coordinate));
}

int64_t modulo(int64_t index, int64_t size) {
    return (index % size + size) % size;
}

template <class Integer>
uint32_t promote(const std::byte* channel, bool toFloat) {
    const auto value = readAs<Integer>(channel);
    if (!toFloat) return static_cast<uint32_t>(int32_t{value});
    return bitCast<uint32_t>(std::max(-1.0f, static_cast<float>(value) / std::numeric_limits<Integer>::max()));
}

uint32_t readChannel(const std::byte* channel, CUarray_format format, bool toFloat) {
    switch (format) {
        case CU_AD_FORMAT_UNSIGNED_INT8: return promote<uint8_t>(channel, toFloat);
        case CU_AD_FORMAT_UNSIGNED_INT16: return promote<uint16_t>(channel, toFloat);
        case CU_AD_FORMAT_SIGNED_INT8: return promote<int8_t>(channel, toFloat);
        case CU_AD_FORMAT_SIGNED_INT16: return promote<int16_t>(channel, toFloat);
        default: return readAs<uint32_t>(channel);
    }
}

}  // namespace

Texture::Texture(CUarray handle, const Array& array, const CUDA_TEXTURE_DESC& description)
    : array_(handle), description(description) {
    for (const CUaddress_mode mode : description.addressMode) require(mode <= CU_TR_ADDRESS_MODE_BORDER);
    require(description.filterMode == CU_TR_FILTER_MODE_POINT ||
            (description.filterMode == CU_TR_FILTER_MODE_LINEAR && readsFloats(array)));
}

Texel Texture::sample(const Array& array, float x, float y) const {
    if (description.flags & CU_TRSF_NORMALIZED_COORDINATES) {
        x *= static_cast<float>(array.width);
        y *= static_cast<float>(array.height);
    }
    if (description.filterMode == CU_TR_FILTER_MODE_LINEAR) return blend(array, bounded(x - 0.5f), bounded(y - 0.5f));
    return fetch(array, floorOf(bounded(x)), floorOf(bounded(y)));
}

Texel Texture::fetch(const Array& array, int64_t x, int64_t y) const {
    const int64_t column = inside(x, static_cast<int64_t>(array.width), 0);
    const int64_t row = inside(y, static_cast<int64_t>(array.height), 1);
    if (column == kOutside || row == kOutside) return readAs<Texel>(description.borderColor);

    const std::byte* channels = array.bytes.data() + row * array.rowBytes() + column * array.texelBytes();
    if (array.texelBytes() == sizeof(Texel)) return readAs<Texel>(channels);
    Texel texel{};
    for (unsigned i = 0; i < array.channels; ++i) {
        texel[i] = readChannel(channels + i * array.channelBytes, array.format, readsFloats(array));
    }
    return texel;
}

// Integers of 8 and 16 bits are scaled to the range of -1 or 0 to 1, unless the description says otherwise.
bool Texture::readsFloats(const Array& array) const {
    if (array.format == CU_AD_FORMAT_FLOAT) return true;
    return array.channelBytes < sizeof(float) && !(description.flags & CU_TRSF_READ_AS_INTEGER);
}

int64_t Texture::inside(int64_t index, int64_t size, unsigned axis) const {
    if (index >= 0 && index < size) return index;
    const CUaddress_mode mode = description.addressMode[axis];
    if (mode == CU_TR_ADDRESS_MODE_BORDER) return kOutside;

    // Wrapping and mirroring exist only for normalised coordinates.
    if (mode == CU_TR_ADDRESS_MODE_CLAMP || !(description.flags & CU_TRSF_NORMALIZED_COORDINATES)) {
        return index < 0 ? 0 : size - 1;
    }
    if (mode == CU_TR_ADDRESS_MODE_WRAP) return modulo(index, size);
    const int64_t folded = modulo(index, 2 * size);
    return folded < size ? folded : 2 * size - 1 - folded;
}

Texel Texture::blend(const Array& array, float x, float y) const {
    const auto weightOf = [](float at) { return std::round((at - std::floor(at)) * kWeightSteps) / kWeightSteps; };
    const float across[] = {1 - weightOf(x), weightOf(x)};
    const float down[] = {1 - weightOf(y), weightOf(y)};

    std::array<float, 4> sum{};
    for (const int dy : {0, 1}) {
        for (const int dx : {0, 1}) {
            const Texel corner = fetch(array, floorOf(x) + dx, floorOf(y) + dy);
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += across[dx] * down[dy] * bitCast<float>(corner[i]);
        }
    }
    return bitCast<Texel>(sum);
}

}  // namespace softcuda
