#pragma once

#include <GL/glew.h>

#include "vx/base/BaseObject.h"
#include "vx/gl/TexParameters.h"

namespace vx::gl {

// Owns an OpenGL texture of one level, which starts as zeros. Its context must be current, with GLEW started.
// Host images are whole, with packed rows. All but `bind` leave no 2-D texture bound to the active unit.
class Texture2D : public BaseTexture2D {
public:
    Texture2D(GLenum internalFormat, TexParameters params, int width, int height);
    Texture2D(ImageFormat format, TexParameters params, int width, int height);
    ~Texture2D() override;

    void bind() override;

    // Both do nothing with a null pointer. OpenGL ES cannot read a texture back.
    void write(const void* source) override;
    void read(void* destination) override;

private:
    Texture2D(ImageFormat format, int width, int height) : BaseTexture2D(format, width, height) {}

    ImageFormat imageFormat() const { return static_cast<ImageFormat>(format); }
    void uploadAndUnbind(const void* source);

    TexParameters params;
};

}  // namespace vx::gl
