#include "vx/base/BaseRenderer.h"

namespace vx {

void BaseRenderer::createBuffer(int, int, int count, int, const void* data) {
    ownedBuffer = std::make_unique<BaseBuffer>(static_cast<size_t>(count) * 4 * sizeof(float), const_cast<void*>(data));
}

void BaseRenderer::init(int width, int height, int, int, int, int) {
    this->width = width;
    this->height = height;
    createTextures();
    loadShaders();
    createGeometry();
}

void BaseRenderer::createTextures() {
    ownedTexture = std::make_unique<BaseTexture2D>(RGBA8, width, height);
}

}  // namespace vx
