// Sharing with a real OpenGL context, desktop and ES.

#include <gmock/gmock.h>

#include <numeric>

#include "unittests/softcuda/TestDevice.h"
#include "unittests/support/GLContext.h"

using support::GLContext;
using testing::ElementsAre;

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 2;

GLuint newTexture(GLenum internalFormat) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, kWidth, kHeight);
    return texture;
}

GLuint newBuffer(GLenum target, const std::vector<int>& values) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, values.size() * sizeof(int), values.data(), GL_STATIC_DRAW);
    return buffer;
}

// Of the buffer bound to GL_ARRAY_BUFFER.
std::vector<int> bufferContents(size_t count) {
    const auto* mapped = static_cast<int*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, count * sizeof(int), GL_MAP_READ_BIT));
    std::vector<int> values(mapped, mapped + count);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return values;
}

CUgraphicsResource registerTexture(GLuint texture) {
    CUgraphicsResource resource = nullptr;
    check(cuGraphicsGLRegisterImage(&resource, texture, GL_TEXTURE_2D, 0));
    return resource;
}

CUgraphicsResource registerBuffer(GLuint buffer, unsigned flags = 0) {
    CUgraphicsResource resource = nullptr;
    check(cuGraphicsGLRegisterBuffer(&resource, buffer, flags));
    return resource;
}

CUresult map(CUgraphicsResource resource) {
    return cuGraphicsMapResources(1, &resource, nullptr);
}

CUresult unmap(CUgraphicsResource resource) {
    return cuGraphicsUnmapResources(1, &resource, nullptr);
}

CUarray mapArray(CUgraphicsResource resource) {
    CUarray array = nullptr;
    check(map(resource));
    check(cuGraphicsSubResourceGetMappedArray(&array, resource, 0, 0));
    return array;
}

class Interop : public testing::TestWithParam<GLContext::Api> {
protected:
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    GLContext gl{GetParam()};
    TestDevice device;
};

}  // namespace

TEST_P(Interop, ABufferIsReadAtMapAndWrittenAtUnmapUnlessItIsReadOnly) {
    const GLuint buffer = newBuffer(GL_ARRAY_BUFFER, {1, 2, 3});
    CUfunction addToLast = kernelOf("ld.u32 %r1, [%rd0+8]; add.u32 %r1, %r1, 10; st.u32 [%rd0+8], %r1;");
    for (const unsigned flags : {CU_GRAPHICS_REGISTER_FLAGS_NONE, CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY}) {
        CUgraphicsResource resource = registerBuffer(buffer, flags);
        CUdeviceptr address = 0;
        size_t size = 0;
        check(map(resource));
        check(cuGraphicsResourceGetMappedPointer(&address, &size, resource));
        EXPECT_EQ(size, 12u);
        EXPECT_EQ(cuMemFree(address), CUDA_ERROR_INVALID_VALUE);
        check(run(addToLast, {}, address, address));
        check(unmap(resource));

        EXPECT_THAT(bufferContents(3), ElementsAre(1, 2, 13));
        EXPECT_EQ(cuMemsetD32(address, 0, 1), CUDA_ERROR_INVALID_VALUE);
        check(cuGraphicsUnregisterResource(resource));
    }
}

TEST_P(Interop, ATextureOfEachKindGoesThereAndBack) {
    const struct {
        GLenum internalFormat, layout, type;
        size_t texelBytes;
    } formats[] = {
        {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16},      {GL_R32F, GL_RED, GL_FLOAT, 4},
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4}, {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
        {GL_RGBA8I, GL_RGBA_INTEGER, GL_BYTE, 4}, {GL_R8UI, GL_RED_INTEGER, GL_UNSIGNED_BYTE, 1},
        {GL_RG16I, GL_RG_INTEGER, GL_SHORT, 4},
    };
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [internalFormat, layout, type, texelBytes] : formats) {
        SCOPED_TRACE(internalFormat);
        const size_t rowBytes = kWidth * texelBytes;
        std::vector<uint8_t> written(rowBytes * kHeight), read(written.size());
        std::iota(written.begin(), written.end(), 126);
        const GLuint texture = newTexture(internalFormat);
        CUgraphicsResource resource = registerTexture(texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, layout, type, written.data());

        CUarray array = mapArray(resource);
        check(readArray(array, read.data(), rowBytes, kHeight));
        EXPECT_EQ(read, written);
        std::iota(written.begin(), written.end(), 130);
        check(writeArray(array, written.data(), rowBytes, kHeight));
        check(unmap(resource));

        // A second registration can know the new texels only from the texture.
        check(readArray(mapArray(registerTexture(texture)), read.data(), rowBytes, kHeight));
        EXPECT_EQ(read, written);
        EXPECT_EQ(mapArray(resource), array);
    }
}

TEST_P(Interop, LeavesTheContextAsItFoundItAndIsNotMisledByIt) {
    const float texels[] = {1, 2, 3, 4, 5, 6};
    const GLuint texture = newTexture(GL_R32F);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, GL_RED, GL_FLOAT, texels);
    const GLuint buffer = newBuffer(GL_ARRAY_BUFFER, {1});

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<std::pair<GLenum, GLuint>> state = {
        {GL_READ_FRAMEBUFFER_BINDING, framebuffer},
        {GL_TEXTURE_BINDING_2D, newTexture(GL_R8)},
        {GL_PIXEL_PACK_BUFFER_BINDING, newBuffer(GL_PIXEL_PACK_BUFFER, {1})},
        {GL_PIXEL_UNPACK_BUFFER_BINDING, newBuffer(GL_PIXEL_UNPACK_BUFFER, {1})},
        {GL_COPY_READ_BUFFER, newBuffer(GL_COPY_READ_BUFFER, {1})},
        {GL_COPY_WRITE_BUFFER, newBuffer(GL_COPY_WRITE_BUFFER, {1})},
    };
    for (const GLenum setting : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_UNPACK_ALIGNMENT, GL_UNPACK_SKIP_PIXELS}) {
        glPixelStorei(setting, 8);
        state.emplace_back(setting, 8);
    }

    CUgraphicsResource resources[] = {registerTexture(texture), registerBuffer(buffer)};
    check(cuGraphicsMapResources(2, resources, nullptr));
    check(cuGraphicsUnmapResources(2, resources, nullptr));
    std::vector<float> read(kWidth * kHeight);
    check(readArray(mapArray(resources[0]), read.data(), kWidth * sizeof(float), kHeight));
    EXPECT_THAT(read, testing::ElementsAreArray(texels));
    for (const auto& [setting, value] : state) {
        GLint now = 0;
        glGetIntegerv(setting, &now);
        EXPECT_EQ(static_cast<GLuint>(now), value) << setting;
    }
}

TEST_P(Interop, ATextureCanBeUsedOnlyWhileItIsMapped) {
    CUgraphicsResource resource = registerTexture(newTexture(GL_R32F));
    CUfunction write = kernelOf("sust.b.2d.b32.trap [%rd0, {0, 0}], {1};");
    CUarray array = mapArray(resource);
    const CUsurfObject surface = surfaceOf(array);
    EXPECT_EQ(map(resource), CUDA_ERROR_ALREADY_MAPPED);
    EXPECT_EQ(cuGraphicsResourceGetMappedPointer(nullptr, nullptr, resource), CUDA_ERROR_NOT_MAPPED_AS_POINTER);
    EXPECT_EQ(cuArrayDestroy(array), CUDA_ERROR_ARRAY_IS_MAPPED);
    check(unmap(resource));
    check(map(resource));
    EXPECT_EQ(run(write, {}, surface, surface), CUDA_SUCCESS);
    check(unmap(resource));

    EXPECT_EQ(unmap(resource), CUDA_ERROR_NOT_MAPPED);
    EXPECT_EQ(cuGraphicsSubResourceGetMappedArray(&array, resource, 0, 0), CUDA_ERROR_NOT_MAPPED);
    EXPECT_EQ(writeArray(array, "four", 4, 1), CUDA_ERROR_NOT_MAPPED);
    EXPECT_EQ(run(write, {}, surface, surface), CUDA_ERROR_ILLEGAL_ADDRESS);
}

TEST_P(Interop, AnObjectMayBeDeletedWhileItIsRegisteredOrMapped) {
    const GLuint texture = newTexture(GL_RGBA32F);
    CUgraphicsResource unmappedLater = registerTexture(texture);
    CUgraphicsResource neverUnmapped = registerTexture(texture);
    check(map(unmappedLater));
    check(map(neverUnmapped));
    glDeleteTextures(1, &texture);
    EXPECT_EQ(unmap(unmappedLater), CUDA_SUCCESS);

    CUgraphicsResource both[] = {registerBuffer(newBuffer(GL_ARRAY_BUFFER, {1})), unmappedLater};
    EXPECT_EQ(cuGraphicsMapResources(2, both, nullptr), CUDA_ERROR_MAP_FAILED);
    EXPECT_EQ(unmap(both[0]), CUDA_ERROR_NOT_MAPPED);
    EXPECT_EQ(cuGraphicsUnregisterResource(unmappedLater), CUDA_SUCCESS);
    EXPECT_EQ(cuGraphicsUnregisterResource(neverUnmapped), CUDA_SUCCESS);
    EXPECT_EQ(map(neverUnmapped), CUDA_ERROR_INVALID_HANDLE);
    EXPECT_FALSE(glIsTexture(texture));
}

TEST_P(Interop, RefusesWhatItCannotShare) {
    GLuint cube = 0;
    glGenTextures(1, &cube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube);
    CUgraphicsResource resource = nullptr;
    for (const GLuint texture : {cube, newTexture(GL_RGB8), GLuint{999}}) {
        EXPECT_EQ(cuGraphicsGLRegisterImage(&resource, texture, GL_TEXTURE_2D, 0), CUDA_ERROR_INVALID_VALUE);
    }
    EXPECT_EQ(cuGraphicsGLRegisterBuffer(&resource, 999, 0), CUDA_ERROR_INVALID_VALUE);
}

INSTANTIATE_TEST_SUITE_P(OpenGL, Interop, testing::Values(GLContext::Desktop, GLContext::ES),
                         [](const auto& info) { return info.param == GLContext::ES ? "ES" : "Desktop"; });

TEST(InteropWithoutOpenGL, IsRefused) {
    const TestDevice device;
    CUgraphicsResource resource = nullptr;
    EXPECT_EQ(cuGraphicsGLRegisterBuffer(&resource, 1, 0), CUDA_ERROR_INVALID_GRAPHICS_CONTEXT);
}
