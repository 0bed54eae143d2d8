#include "vx/gl/TexParameters.h"

#include "vx/gl/GLException.h"

namespace vx::gl {

void TexParameters::apply() const {
    for (const Param& param : params) {
        if (param.isInt) {
            glTexParameteri(GL_TEXTURE_2D, param.pname, param.intValue);
        } else {
            glTexParameterf(GL_TEXTURE_2D, param.pname, param.floatValue);
        }
        VX_CHECK_GL();
    }
}

}  // namespace vx::gl
