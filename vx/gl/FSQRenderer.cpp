#include "vx/gl/FSQRenderer.h"

#include <array>
#include <cstddef>
#include <utility>

#include "vx/gl/GLException.h"

namespace vx::gl {
namespace {

constexpr int kChannels = 4;
constexpr int kClockwise = 1;
constexpr int kCounterClockwise = 2;
constexpr int kVertexCount = 6;

struct Vertex {
    float x, y, z;
    float u, v;
};

// The corner at the given fractions of the viewport, counted from its left and its bottom. The image's top is v = 0.
Vertex corner(float across, float up, int rotation) {
    const float x = 2 * across - 1;
    const float y = 2 * up - 1;
    switch (rotation) {
        case kClockwise: return {x, y, 0, 1 - up, 1 - across};
        case kCounterClockwise: return {x, y, 0, up, across};
        default: return {x, y, 0, across, 1 - up};
    }
}

std::array<Vertex, kVertexCount> quad(int rotation) {
    return {corner(0, 0, rotation), corner(1, 0, rotation), corner(1, 1, rotation),
            corner(1, 1, rotation), corner(0, 1, rotation), corner(0, 0, rotation)};
}

}  // namespace

FSQRenderer::~FSQRenderer() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
    srcTexture.reset();
    if (sampler) glDeleteSamplers(1, &sampler);
}

void FSQRenderer::init(int srcWidth, int srcHeight, int viewWidth, int viewHeight, int pixelMode, int rotation) {
    this->srcWidth = srcWidth;
    this->srcHeight = srcHeight;
    setViewSize(viewWidth, viewHeight);
    this->pixelMode = pixelMode;
    this->rotation = rotation;

    createTextures();
    loadShaders();
    createGeometry();
}

void FSQRenderer::createTextures() {
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    TexParameters params;
    params.add(GL_TEXTURE_BASE_LEVEL, 0);
    params.add(GL_TEXTURE_MAX_LEVEL, 0);
    params.add(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    params.add(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    params.add(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    params.add(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The texture comes first, because it refuses the sizes that no host image should be made for.
    const size_t valueCount = static_cast<size_t>(srcWidth) * kChannels * srcHeight;
    if (pixelMode == kPixelModeRGBA32F) {
        srcTexture = std::make_unique<Texture2D>(GL_RGBA32F, params, srcWidth, srcHeight);
        floatImage.resize(valueCount);
    } else if (pixelMode == kPixelModeRGBA8) {
        srcTexture = std::make_unique<Texture2D>(GL_RGBA8, params, srcWidth, srcHeight);
        byteImage.resize(valueCount);
    }
}

void FSQRenderer::loadShaders() {
    shaderProgram.addShaderFile("src_gl/common/fsq.vs", GL_VERTEX_SHADER);
    shaderProgram.addShaderFile("src_gl/common/fsq.fs", GL_FRAGMENT_SHADER);
    shaderProgram.build(glVersion, esVersion, /*highp=*/false);
    VX_CHECK_GL();

    shaderProgram.use();
    inPositionLoc = shaderProgram.attribLocation("in_Position");
    inTexCoordLoc = shaderProgram.attribLocation("in_TexCoord");
    srcTexLoc = shaderProgram.uniformLocation("srcTex");
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(srcTexLoc, 0);
    VX_CHECK_GL();
    glUseProgram(0);
    VX_CHECK_GL();
}

void FSQRenderer::createGeometry() {
    stride = sizeof(Vertex);
    const auto fsqVerts = quad(rotation);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(fsqVerts), fsqVerts.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    VX_CHECK_GL();

    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glVertexAttribPointer(inPositionLoc, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(inTexCoordLoc, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(inPositionLoc);
    glEnableVertexAttribArray(inTexCoordLoc);
    glBindVertexArray(0);
    VX_CHECK_GL();
}

Texture2D& FSQRenderer::requireTexture() const {
    if (!srcTexture) VX_THROW("[FSQRenderer] Error: There is no texture.");
    return *srcTexture;
}

void FSQRenderer::upload() {
    if (pixelMode == kPixelModeRGBA32F) setImage(floatImage.data());
    if (pixelMode == kPixelModeRGBA8) setImage(byteImage.data());
}

void FSQRenderer::setImage(const void* pixels) {
    requireTexture().write(pixels);
}

void FSQRenderer::render() {
    VX_CHECK_GL();
    requireTexture();
    glClearColor(0, 0, 0, 1);
    VX_CHECK_GL();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    VX_CHECK_GL();
    if (isViewEmpty()) return;

    setLetterboxViewport();
    drawQuad();
}

void FSQRenderer::setLetterboxViewport() const {
    auto renderWidth = static_cast<float>(srcWidth);
    auto renderHeight = static_cast<float>(srcHeight);
    if (rotation != 0) std::swap(renderWidth, renderHeight);

    const float srcAspect = renderWidth / renderHeight;
    if (srcAspect <= aspectRatio) {
        const float shownWidth = viewHeight * srcAspect;
        glViewport(static_cast<int>((viewWidth - shownWidth) / 2), 0, static_cast<int>(shownWidth), viewHeight);
    } else {
        const float shownHeight = viewWidth / srcAspect;
        glViewport(0, static_cast<int>((viewHeight - shownHeight) / 2), viewWidth, static_cast<int>(shownHeight));
    }
    VX_CHECK_GL();
}

void FSQRenderer::drawQuad() const {
    shaderProgram.use();
    shaderProgram.setUniform(0, "srcTex");
    glBindSampler(0, sampler);
    glActiveTexture(GL_TEXTURE0);
    srcTexture->bind();
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, kVertexCount);

    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glFinish();
    VX_CHECK_GL();
}

}  // namespace vx::gl
