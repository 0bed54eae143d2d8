#include "softcuda/memory/GLObjects.h"

#include <cstring>

#include "softcuda/memory/GLState.h"

namespace softcuda::gl {
namespace {

// OpenGL ES reads pixels only as four channels, of one type for each class of format.
struct Readback {
    GLenum format;
    GLenum type;
    size_t channelBytes;
};

constexpr Readback kFloats = {GL_RGBA, GL_FLOAT, 4};
constexpr Readback kNormalised = {GL_RGBA, GL_UNSIGNED_BYTE, 1};
constexpr Readback kSigned = {GL_RGBA_INTEGER, GL_INT, 4};
constexpr Readback kUnsigned = {GL_RGBA_INTEGER, GL_UNSIGNED_INT, 4};
constexpr unsigned kReadChannels = 4;

// One row for each type of channel, with its internal formats of one, two and four channels.
struct FormatRow {
    GLint internalFormats[3];
    CUarray_format format;
    GLenum type;
    Readback readback;
};

constexpr FormatRow kFormats[] = {
    {{GL_R32F, GL_RG32F, GL_RGBA32F}, CU_AD_FORMAT_FLOAT, GL_FLOAT, kFloats},
    {{GL_R8, GL_RG8, GL_RGBA8}, CU_AD_FORMAT_UNSIGNED_INT8, GL_UNSIGNED_BYTE, kNormalised},
    {{GL_R8I, GL_RG8I, GL_RGBA8I}, CU_AD_FORMAT_SIGNED_INT8, GL_BYTE, kSigned},
    {{GL_R16I, GL_RG16I, GL_RGBA16I}, CU_AD_FORMAT_SIGNED_INT16, GL_SHORT, kSigned},
    {{GL_R32I, GL_RG32I, GL_RGBA32I}, CU_AD_FORMAT_SIGNED_INT32, GL_INT, kSigned},
    {{GL_R8UI, GL_RG8UI, GL_RGBA8UI}, CU_AD_FORMAT_UNSIGNED_INT8, GL_UNSIGNED_BYTE, kUnsigned},
    {{GL_R16UI, GL_RG16UI, GL_RGBA16UI}, CU_AD_FORMAT_UNSIGNED_INT16, GL_UNSIGNED_SHORT, kUnsigned},
    {{GL_R32UI, GL_RG32UI, GL_RGBA32UI}, CU_AD_FORMAT_UNSIGNED_INT32, GL_UNSIGNED_INT, kUnsigned},
};
constexpr GLenum kPlainLayouts[] = {GL_RED, GL_RG, GL_RGBA};
constexpr GLenum kIntegerLayouts[] = {GL_RED_INTEGER, GL_RG_INTEGER, GL_RGBA_INTEGER};

struct BoundTexture {
    bool matches(const Array& array) const {
        return shape.Width == array.width && shape.Height == array.height && shape.Format == array.format &&
               shape.NumChannels == array.channels;
    }

    CUDA_ARRAY_DESCRIPTOR shape;
    GLenum layout;
    const FormatRow& row;
};

GLint levelParameter(GLenum name) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
    return value;
}

std::optional<BoundTexture> bindTexture(State& state, GLuint texture) {
    if (!state.bindTexture(texture)) return std::nullopt;
    const size_t width = levelParameter(GL_TEXTURE_WIDTH);
    const size_t height = levelParameter(GL_TEXTURE_HEIGHT);
    const GLint internalFormat = levelParameter(GL_TEXTURE_INTERNAL_FORMAT);
    if (width == 0 || height == 0) return std::nullopt;

    for (const FormatRow& row : kFormats) {
        for (unsigned i = 0; i < std::size(row.internalFormats); ++i) {
            if (row.internalFormats[i] != internalFormat) continue;
            const GLenum layout = row.readback.format == GL_RGBA ? kPlainLayouts[i] : kIntegerLayouts[i];
            return BoundTexture{{width, height, row.format, 1u << i}, layout, row};
        }
    }
    return std::nullopt;
}

void readPixels(const Readback& readback, Array& array) {
    const auto readInto = [&](Bytes& bytes) {
        glReadPixels(0, 0, array.width, array.height, readback.format, readback.type, bytes.data());
    };
    const size_t readTexelBytes = kReadChannels * readback.channelBytes;
    if (readTexelBytes == array.texelBytes()) return readInto(array.bytes);

    // The low bytes of a widened integer are the narrow one.
    Bytes wide(array.width * array.height * readTexelBytes);
    readInto(wide);
    std::byte* narrow = array.bytes.data();
    for (size_t texel = 0; texel < wide.size(); texel += readTexelBytes) {
        for (unsigned i = 0; i < array.channels; ++i, narrow += array.channelBytes) {
            std::memcpy(narrow, &wide[texel + i * readback.channelBytes], array.channelBytes);
        }
    }
}

GLint64 bufferParameter(GLenum name) {
    GLint64 value = 0;
    SOFTCUDA_GL(PFNGLGETBUFFERPARAMETERI64VPROC, glGetBufferParameteri64v)(GL_COPY_READ_BUFFER, name, &value);
    return value;
}

// Binds it for reading and returns its size.
std::optional<size_t> bindBuffer(State& state, GLuint buffer) {
    if (!SOFTCUDA_GL(PFNGLISBUFFERPROC, glIsBuffer)(buffer)) return std::nullopt;
    state.bindBuffer(GL_COPY_READ_BUFFER, GL_COPY_READ_BUFFER_BINDING, buffer);
    const size_t size = bufferParameter(GL_BUFFER_SIZE);
    return size == 0 ? std::nullopt : std::optional(size);
}

// An application's buffer need not allow the host any access, so the bytes go through one of our own.
bool stage(State& state, GLuint buffer, size_t size, const void* contents) {
    if (bindBuffer(state, buffer) != size || bufferParameter(GL_BUFFER_MAPPED)) return false;
    state.bindNewBuffer(GL_COPY_WRITE_BUFFER, GL_COPY_WRITE_BUFFER_BINDING);
    SOFTCUDA_GL(PFNGLBUFFERDATAPROC, glBufferData)(GL_COPY_WRITE_BUFFER, size, contents, GL_STREAM_READ);
    return true;
}

void copyBuffer(GLenum from, GLenum to, size_t size) {
    SOFTCUDA_GL(PFNGLCOPYBUFFERSUBDATAPROC, glCopyBufferSubData)(from, to, 0, 0, size);
}

}  // namespace

std::optional<size_t> bufferSize(unsigned buffer) {
    State state;
    return bindBuffer(state, buffer);
}

std::optional<CUDA_ARRAY_DESCRIPTOR> textureShape(unsigned texture) {
    State state;
    const auto bound = bindTexture(state, texture);
    return bound ? std::optional(bound->shape) : std::nullopt;
}

bool readBuffer(unsigned buffer, Bytes& bytes) {
    State state;
    if (!stage(state, buffer, bytes.size(), nullptr)) return false;
    copyBuffer(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, bytes.size());
    const auto map = SOFTCUDA_GL(PFNGLMAPBUFFERRANGEPROC, glMapBufferRange);
    const void* staged = map(GL_COPY_WRITE_BUFFER, 0, bytes.size(), GL_MAP_READ_BIT);
    if (!staged) return false;
    std::memcpy(bytes.data(), staged, bytes.size());
    return SOFTCUDA_GL(PFNGLUNMAPBUFFERPROC, glUnmapBuffer)(GL_COPY_WRITE_BUFFER);
}

bool writeBuffer(unsigned buffer, const Bytes& bytes) {
    State state;
    if (!stage(state, buffer, bytes.size(), bytes.data())) return false;
    copyBuffer(GL_COPY_WRITE_BUFFER, GL_COPY_READ_BUFFER, bytes.size());
    return true;
}

// Through a framebuffer, since OpenGL ES has no other way to read a texture.
bool readTexture(unsigned texture, Array& array) {
    State state;
    const auto bound = bindTexture(state, texture);
    if (!bound || !bound->matches(array)) return false;
    state.packPixels();
    state.bindNewReadFramebuffer();
    const auto attach = SOFTCUDA_GL(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D);
    const auto status = SOFTCUDA_GL(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus);
    attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (status(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    readPixels(bound->row.readback, array);
    return true;
}

bool writeTexture(unsigned texture, const Array& array) {
    State state;
    const auto bound = bindTexture(state, texture);
    if (!bound || !bound->matches(array)) return false;
    state.packPixels();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, array.width, array.height, bound->layout, bound->row.type,
                    array.bytes.data());
    return true;
}

}  // namespace softcuda::gl
