#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vx/gl/GL_BaseRenderer.h"
#include "vx/gl/Program.h"
#include "vx/gl/Texture2D.h"

namespace vx::gl {

// Shows one still image, as large as the view allows without distortion, between black bars.
class FSQRenderer : public GL_BaseRenderer {
public:
    ~FSQRenderer() override;

    // Rotation 1 is a quarter turn clockwise and 2 one counter-clockwise. An unknown pixel mode makes no texture,
    // and setImage and render then throw.
    void init(int srcWidth, int srcHeight, int viewWidth, int viewHeight, int pixelMode, int rotation) override;

    // Replaces the image: with the renderer's own host image, or with the caller's pixels, the top row first.
    void upload() override;
    void setImage(const void* pixels) override;

    void render() override;
    BaseTexture2D* texture() override { return srcTexture.get(); }

protected:
    void loadShaders() override;
    void createGeometry() override;
    void createTextures() override;

private:
    Texture2D& requireTexture() const;
    void setLetterboxViewport() const;
    void drawQuad() const;

    Program shaderProgram;
    GLint inPositionLoc = 0;
    GLint inTexCoordLoc = 0;
    GLint srcTexLoc = 0;
    std::unique_ptr<Texture2D> srcTexture;
    GLuint sampler = 0;
    GLuint vbo = 0;
    GLuint vao = 0;
    int stride = 0;
    int pixelMode = 0;
    std::vector<float> floatImage;
    std::vector<uint8_t> byteImage;
};

}  // namespace vx::gl
