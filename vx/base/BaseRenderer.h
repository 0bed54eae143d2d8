#pragma once

#include <cstdint>
#include <memory>

#include "vx/base/BaseObject.h"
#include "vx/base/Version.h"

namespace vx {

// The values of init's `pixelMode`: what the source image is made of.
inline constexpr int kPixelModeRGBA8 = 1;
inline constexpr int kPixelModeRGBA32F = 2;

// The interface of all renderers. As it stands it is the renderer that draws nothing and needs no graphics API.
class BaseRenderer {
public:
    BaseRenderer() = default;
    BaseRenderer(const BaseRenderer&) = delete;
    BaseRenderer& operator=(const BaseRenderer&) = delete;
    virtual ~BaseRenderer() = default;

    // A buffer of `count` elements of four floats over `data`, which stays the caller's.
    virtual void createBuffer(int, int, int count, int, const void* data);
    virtual void init(int width, int height, int viewWidth, int viewHeight, int pixelMode, int rotation);
    virtual void upload() {}
    virtual void setImage(const void* /*pixels*/) {}
    virtual void update(float) {}
    virtual void render() {}
    virtual void setVersions(const Version& /*gl*/, const Version& /*es*/) {}
    virtual void finish() {}
    virtual BaseTexture2D* texture() { return ownedTexture.get(); }
    virtual void reservedA() {}
    virtual void reservedB() {}
    virtual void reservedC(uint64_t) {}
    virtual void reservedD(uint64_t) {}
    virtual BaseTexture2D* textureB() { return ownedTexture.get(); }
    virtual BaseTexture2D* textureC() { return ownedTexture.get(); }
    virtual BaseBuffer* buffer() { return ownedBuffer.get(); }
    virtual BaseBuffer* bufferB() { return ownedBuffer.get(); }

protected:
    virtual void loadShaders() {}
    virtual void createGeometry() {}
    virtual void createTextures();

    std::unique_ptr<BaseBuffer> ownedBuffer;
    std::unique_ptr<BaseTexture2D> ownedTexture;
    int width = 0;
    int height = 0;
};

}  // namespace vx
