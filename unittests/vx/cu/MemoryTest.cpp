#include <gmock/gmock.h>

#include <cstring>
#include <numeric>

#include "unittests/support/DriverSpy.h"
#include "unittests/support/Failure.h"
#include "unittests/support/GLContext.h"
#include "unittests/support/SoftwareDriver.h"
#include "vx/cu/RegisteredResources.h"
#include "vx/gl/Texture2D.h"

using namespace testing;
using namespace vx::cu;
using support::DriverSpy;
using support::failureOf;

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::pair<vx::ImageFormat, size_t> kFormats[] = {{vx::RGBA32F, 16}, {vx::R32F, 4},   {vx::RGBA8, 4},
                                                           {vx::R8, 1},       {vx::RGBA8I, 4}, {vx::R8I, 1},
                                                           {vx::RGBA8UI, 4},  {vx::R8UI, 1}};
constexpr int kWidth = 3;
constexpr int kHeight = 2;

// Below 128, where the signed formats take a byte as it is.
Bytes counting(size_t size, unsigned char first) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

GLuint newGLBuffer(const Bytes& bytes) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_DYNAMIC_COPY);
    return name;
}

// Each of these reads one side without the code under test.
Bytes inGL(GLuint buffer, size_t size) {
    Bytes bytes(size);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, size, bytes.data());
    return bytes;
}

Bytes inGL(vx::gl::Texture2D& texture, size_t size) {
    Bytes bytes(size);
    texture.read(bytes.data());
    return bytes;
}

Bytes onDevice(const Buffer* buffer) {
    return download<unsigned char>(buffer->devicePtr, buffer->size);
}

Bytes onDevice(const Image2D* image) {
    Bytes bytes(image->size);
    check(readArray(image->array, bytes.data(), image->size / image->height, image->height));
    return bytes;
}

Bytes inMirror(const Memory* object) {
    const auto* bytes = static_cast<const unsigned char*>(object->host);
    return {bytes, bytes + object->size};
}

void fillMirror(Memory* object, unsigned char first) {
    std::memcpy(object->host, counting(object->size, first).data(), object->size);
}

struct DeviceMemory : Test, support::GLContext, support::CudaEnvironment {
    template <class Object>
    void expectPlainRoundTrip(Object* object) {
        for (const bool async : {false, true}) {
            fillMirror(object, 1 + async);
            stream->enqueueWrite(object, async);
            EXPECT_EQ(onDevice(object), counting(object->size, 1 + async));
            fillMirror(object, 9);
            stream->enqueueRead(object, async);
            check(stream->synchronize());
            EXPECT_EQ(inMirror(object), counting(object->size, 1 + async));
        }
    }

    // The OpenGL side counts from 1 at first, and must count from 2 afterwards.
    template <class Object>
    void passThroughOpenGL(Object* object) {
        stream->enqueueWrite(object, false);
        EXPECT_EQ(onDevice(object), counting(object->size, 1));
        fillMirror(object, 2);
        check(stream->write(object));
        fillMirror(object, 9);
        stream->enqueueRead(object, true);
    }

    Stream* stream = environment->currentContext()->createStream(0);
    MemoryRegistry& memory = *environment->memory();
};

}  // namespace

TEST_F(DeviceMemory, PlainObjectsGoThereAndBack) {
    expectPlainRoundTrip(memory.createBuffer(10));
    Bytes bytes = counting(100, 3);
    EXPECT_EQ(onDevice(memory.createBuffer(bytes.size(), bytes.data(), stream)), bytes);

    for (const auto& [format, pixelBytes] : kFormats) {
        SCOPED_TRACE(format);
        expectPlainRoundTrip(memory.createImage2D(format, kWidth, kHeight));
        const Image2D* uploaded = memory.createImage2D(format, kWidth, kHeight, bytes.data(), stream);
        EXPECT_EQ(onDevice(uploaded), counting(kWidth * kHeight * pixelBytes, 3));
        EXPECT_FALSE(uploaded->ownsHost);
    }
}

TEST_F(DeviceMemory, OpenGLBackedObjectsGoThereAndBack) {
    const GLuint name = newGLBuffer(counting(10, 1));
    passThroughOpenGL(memory.createBuffer(10, name, stream, false, 0));
    EXPECT_EQ(inGL(name, 10), counting(10, 2));

    for (const auto& [format, pixelBytes] : kFormats) {
        SCOPED_TRACE(format);
        const size_t size = kWidth * kHeight * pixelBytes;
        vx::gl::Texture2D texture(format, {}, kWidth, kHeight);
        texture.write(counting(size, 1).data());
        passThroughOpenGL(memory.createImage2D(&texture, stream, false, 0));
        EXPECT_EQ(inGL(texture, size), counting(size, 2));
    }
}

TEST_F(DeviceMemory, AnOpenGLObjectThatCannotBeReadIsAnError) {
    const GLuint name = newGLBuffer(Bytes(10));
    const auto readBytes = [&](size_t size) {
        return failureOf([&] { stream->readGLBuffer(memory.createBuffer(size, name, stream, false, 0)); });
    };
    EXPECT_THAT(readBytes(11), HasSubstr("GL_INVALID_VALUE"));
    glEnable(0);
    EXPECT_THAT(readBytes(10), HasSubstr("GL_INVALID_ENUM"));
    EXPECT_NO_THROW(stream->readGLBuffer(memory.createBuffer(10, name, stream, false, 0)));

    const support::Swapped refusing(glMapBufferRange, [](auto...) -> void* { return nullptr; });
    EXPECT_EQ(readBytes(10), "GL_MAP_FAILURE");

    vx::gl::Texture2D texture(vx::RGBA8, {}, 8, 8);
    Image2D smaller(0, vx::RGBA8, 2, 2, nullptr, texture.name, nullptr, false, false);
    EXPECT_THAT(failureOf([&] { stream->enqueueWrite(&smaller, false); }), HasSubstr("larger than the image"));
}

TEST_F(DeviceMemory, SharedBuffersAreTheOpenGLStorage) {
    Bytes bytes = counting(16, 1);
    const GLuint name = newGLBuffer(Bytes(16));
    Buffer* buffer = memory.createBuffer(0, name, bytes.data(), stream, true, 0);
    EXPECT_EQ(inGL(name, 16), bytes);
    EXPECT_THAT(registeredResources, ElementsAre(buffer->resource));

    buffer->devicePtr = 0;
    check(stream->acquireGLObject(buffer));
    check(stream->acquireGLObject(buffer));
    stream->clearBuffer(buffer, false);
    check(stream->releaseGLObject(buffer));
    check(stream->releaseGLObject(buffer));
    EXPECT_EQ(inGL(name, 16), Bytes(16));

    memory.releaseMemory(buffer);
    memory.releaseMemory(buffer);
    EXPECT_THAT(registeredResources, IsEmpty());
    EXPECT_EQ(unregisterResource(nullptr), 1);
    EXPECT_THAT(failureOf([&] { memory.createBuffer(8, name, bytes.data(), stream, true, 0); }), HasSubstr("smaller"));
}

TEST_F(DeviceMemory, SharedImagesAreTheOpenGLStorage) {
    for (const auto& [format, pixelBytes] : kFormats) {
        SCOPED_TRACE(format);
        const size_t size = kWidth * kHeight * pixelBytes;
        Bytes bytes = counting(size, 1);
        vx::gl::Texture2D texture(format, {}, kWidth, kHeight);
        Image2D* image = memory.createImage2D(&texture, bytes.data(), stream, true, 0);
        EXPECT_EQ(inGL(texture, size), bytes);

        texture.write(counting(size, 2).data());
        check(stream->acquireGLObject(image));
        stream->enqueueRead(image, false);
        EXPECT_EQ(bytes, counting(size, 1));
        check(stream->read(image, false));
        check(stream->releaseGLObject(image));
        EXPECT_EQ(bytes, counting(size, 2));
        memory.releaseMemory(image);
    }
}

TEST_F(DeviceMemory, ClearsWholeWordsOfABufferAndAllOfAnImage) {
    for (const bool async : {false, true}) {
        Bytes bytes = counting(10, 1);
        Buffer* buffer = memory.createBuffer(10, bytes.data(), stream);
        stream->clearBuffer(buffer, async);
        EXPECT_EQ(bytes, Bytes(10));
        EXPECT_THAT(onDevice(buffer), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 9, 10));

        for (Image2D* image : {memory.createDeviceImage2D(vx::R8, 5, 2), memory.createImage2D(vx::R8, 5, 2)}) {
            check(writeArray(image->array, counting(10, 1).data(), 5, 2));
            if (image->host) fillMirror(image, 1);
            check(stream->clearImage(image, async));
            EXPECT_EQ(onDevice(image), Bytes(10));
        }
    }
}

TEST_F(DeviceMemory, MisuseThrowsBeforeAnyDriverCall) {
    Buffer* buffer = memory.createDeviceBuffer(4);
    Image2D* image = memory.createDeviceImage2D(vx::R8, 1, 1);
    const DriverSpy spy;
    const std::function<CUresult()> copies[] = {
        [&] { return stream->write(buffer); },        [&] { return stream->read(buffer, true); },
        [&] { return stream->write(image); },         [&] { return stream->read(image, true); },
        [&] { return stream->readGLBuffer(buffer); }, [&] { return stream->writeGLBuffer(buffer); },
        [&] { return stream->readGLTexture(image); }, [&] { return stream->writeGLTexture(image); },
    };
    for (const auto& copy : copies) {
        EXPECT_EQ(failureOf(copy), "[Stream] Error: Cannot call this on device only memory object.");
    }
    for (const int code : {-1, 0, 2, 4, 7, 12}) {
        EXPECT_EQ(failureOf([&] { memory.createImage2D(vx::ImageFormat(code), 1, 1); }),
                  "[ImageFormats] Error: Unknown format.");
    }
    EXPECT_THAT(spy.calls, IsEmpty());
}

TEST_F(DeviceMemory, OnlyPlainUnsignedImagesReadAsIntegers) {
    static decltype(cuTexObjectCreate) create;
    create = cuTexObjectCreate;
    static std::vector<unsigned> flags;
    const support::Swapped watched(cuTexObjectCreate,
                                   [](CUtexObject* object, const CUDA_RESOURCE_DESC* resource,
                                      const CUDA_TEXTURE_DESC* description, const CUDA_RESOURCE_VIEW_DESC* view) {
                                       flags.push_back(description->flags);
                                       return create(object, resource, description, view);
                                   });
    flags.clear();
    vx::gl::Texture2D texture(vx::R8UI, {}, 1, 1);
    memory.createImage2D(&texture, stream, false, 0);
    memory.createImage2D(vx::RGBA8UI, 1, 1);
    memory.createImage2D(vx::RGBA8I, 1, 1);
    memory.releaseMemory(memory.createImage2D(&texture, nullptr, true, 0));
    const Image2D secondForm(vx::R8UI, 1, 1, nullptr, 0, nullptr, 0, false);
    EXPECT_THAT(flags, ElementsAre(1, 1, 0, 0, 0));
}

TEST_F(DeviceMemory, EveryObjectIsGivenBackOnceWhicheverCallFails) {
    Bytes bytes(16);
    const GLuint name = newGLBuffer(bytes);
    vx::gl::Texture2D texture(vx::RGBA32F, {}, 1, 1);
    const auto createAndDestroy = [&] {
        MemoryRegistry registry;
        for (const bool interop : {false, true}) {
            registry.createBuffer(16, name, bytes.data(), stream, interop, 0);
            registry.createImage2D(&texture, bytes.data(), stream, interop, 0);
        }
    };

    for (const bool forGood : {false, true}) {
        for (size_t index = 0;; ++index) {
            DriverSpy spy;
            spy.failAt(index, forGood);
            const std::string failure = failureOf(createAndDestroy);
            EXPECT_THAT(spy.misaccounted(), IsEmpty()) << index;
            EXPECT_THAT(registeredResources, IsEmpty());
            if (spy.calls.size() <= index) break;
            EXPECT_EQ(failure, DriverSpy::kInjectedText) << spy.calls[index];
        }
    }
}
