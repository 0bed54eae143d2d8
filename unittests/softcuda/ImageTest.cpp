#include <gmock/gmock.h>

#include "unittests/softcuda/TestDevice.h"

using testing::ElementsAre;

namespace {

template <class Channel>
CUarray arrayOf(const CUDA_ARRAY_DESCRIPTOR& shape, const std::vector<Channel>& channels) {
    CUarray array = newArray(shape);
    check(writeArray(array, channels.data(), shape.Width * shape.NumChannels * sizeof(Channel), shape.Height));
    return array;
}

// `position` is "x, y", in floats or in integers.
template <class Channel>
std::vector<Channel> texelAt(CUtexObject texture, const std::string& position) {
    const std::string coordinates = position.find('.') == std::string::npos ? ".s32" : ".f32";
    const std::string type = std::is_integral_v<Channel> ? ".s32" : ".f32";
    const CUdeviceptr texel = upload(std::vector<Channel>(4));
    check(run(kernelOf("tex.2d.v4" + type + coordinates + " {%r1, %r2, %r3, %r4}, [%rd1, {" + position +
                       "}]; st.v4.b32 [%rd0], {%r1, %r2, %r3, %r4};"),
              {}, texel, texture));
    return download<Channel>(texel, 4);
}

CUDA_TEXTURE_DESC sampling(CUaddress_mode mode, CUfilter_mode filter, unsigned flags) {
    CUDA_TEXTURE_DESC description = {};
    description.addressMode[0] = description.addressMode[1] = mode;
    description.filterMode = filter;
    description.flags = flags;
    description.borderColor[0] = -1;
    return description;
}

}  // namespace

TEST(Image, ATextureAddressesAndFiltersAsDescribed) {
    const TestDevice device;
    CUarray array = arrayOf<float>({4, 2, CU_AD_FORMAT_FLOAT, 1}, {0, 1, 2, 3, 10, 11, 12, 13});
    constexpr auto kPoint = CU_TR_FILTER_MODE_POINT;
    constexpr unsigned kNormalised = CU_TRSF_NORMALIZED_COORDINATES;
    const std::tuple<CUDA_TEXTURE_DESC, std::string, float> cases[] = {
        {sampling(CU_TR_ADDRESS_MODE_CLAMP, kPoint, 0), "2.99, 1.0", 12},
        {sampling(CU_TR_ADDRESS_MODE_CLAMP, kPoint, 0), "1e30, -0.5", 3},
        {sampling(CU_TR_ADDRESS_MODE_CLAMP, kPoint, 0), "1, 7", 11},
        {sampling(CU_TR_ADDRESS_MODE_WRAP, kPoint, 0), "4.5, 0.5", 3},
        {sampling(CU_TR_ADDRESS_MODE_WRAP, kPoint, kNormalised), "1.3, -0.25", 11},
        {sampling(CU_TR_ADDRESS_MODE_MIRROR, kPoint, kNormalised), "1.3, -0.25", 2},
        {sampling(CU_TR_ADDRESS_MODE_BORDER, kPoint, 0), "-0.5, 0.5", -1},
        {sampling(CU_TR_ADDRESS_MODE_CLAMP, CU_TR_FILTER_MODE_LINEAR, 0), "1.75, 1.0", 6.25f},
    };
    for (const auto& [description, position, value] : cases) {
        EXPECT_EQ(texelAt<float>(textureOf(array, description), position)[0], value) << position;
    }
}

TEST(Image, ATextureScalesSmallIntegersUnlessToldNotTo) {
    const TestDevice device;
    CUarray bytes = arrayOf<uint8_t>({1, 1, CU_AD_FORMAT_UNSIGNED_INT8, 4}, {0, 51, 255, 102});
    CUarray signedBytes = arrayOf<int8_t>({1, 1, CU_AD_FORMAT_SIGNED_INT8, 4}, {-128, -127, 0, 127});
    const auto raw = sampling(CU_TR_ADDRESS_MODE_CLAMP, CU_TR_FILTER_MODE_POINT, CU_TRSF_READ_AS_INTEGER);
    EXPECT_THAT(texelAt<float>(textureOf(bytes), "0, 0"), ElementsAre(0, 0.2f, 1, 0.4f));
    EXPECT_THAT(texelAt<float>(textureOf(signedBytes), "0, 0"), ElementsAre(-1, -1, 0, 1));
    EXPECT_THAT(texelAt<int32_t>(textureOf(signedBytes, raw), "0, 0"), ElementsAre(-128, -127, 0, 127));
}

TEST(Image, ASurfaceCountsXInBytesAndTreatsItsEdgeAsTold) {
    const struct {
        std::string code;
        CUresult result;
        std::vector<uint16_t> texels;
    } cases[] = {
        {"sust.b.2d.b16.trap [%rd0, {2, 1}], {7};", CUDA_SUCCESS, {0, 0, 0, 7}},
        {"sust.b.2d.v2.b16.trap [%rd0, {0, 1}], {7, 8};", CUDA_SUCCESS, {0, 0, 7, 8}},
        {"sust.b.2d.b16.clamp [%rd0, {40, -1}], {7};", CUDA_SUCCESS, {0, 7, 0, 0}},
        {"sust.b.2d.b16.zero [%rd0, {4, 0}], {7};", CUDA_SUCCESS, {0, 0, 0, 0}},
        {"sust.b.2d.b16.trap [%rd0, {4, 0}], {7};", CUDA_ERROR_ILLEGAL_ADDRESS, {}},
        {"sust.b.2d.b16.trap [%rd0, {0, 2}], {7};", CUDA_ERROR_ILLEGAL_ADDRESS, {}},
        {"sust.b.2d.v4.b32.trap [%rd0, {0, 0}], {1, 2, 3, 4};", CUDA_ERROR_ILLEGAL_ADDRESS, {}},
        {"sust.b.2d.b16.trap [%rd0, {1, 0}], {7};", CUDA_ERROR_MISALIGNED_ADDRESS, {}},
        {"sust.b.2d.b16.trap [%rd1, {0, 0}], {7};", CUDA_ERROR_ILLEGAL_ADDRESS, {}},  // a texture is no surface
    };
    for (const auto& [code, result, expected] : cases) {
        SCOPED_TRACE(code);
        const TestDevice device;
        std::vector<uint16_t> texels(4);
        CUarray array = arrayOf({2, 2, CU_AD_FORMAT_UNSIGNED_INT16, 1}, texels);
        ASSERT_EQ(run(kernelOf(code), {}, surfaceOf(array), textureOf(array)), result);
        if (result != CUDA_SUCCESS) continue;
        check(readArray(array, texels.data(), 4, 2));
        EXPECT_EQ(texels, expected);
    }
}

TEST(Image, AKernelFaultsOnATextureWhoseArrayIsGone) {
    const TestDevice device;
    CUarray array = newArray({1, 1, CU_AD_FORMAT_FLOAT, 1});
    const CUtexObject texture = textureOf(array);
    check(cuArrayDestroy(array));
    EXPECT_EQ(run(kernelOf("tex.2d.v4.f32.s32 {%f1, %f2, %f3, %f4}, [%rd0, {0, 0}];"), {}, texture, texture),
              CUDA_ERROR_ILLEGAL_ADDRESS);
}
