// The shipped kernels on the machine's own CUDA driver: the one check that says something about its GPU.

#include "drvbind/Loader.h"
#include "unittests/support/GLContext.h"
#include "unittests/tests/seaswell/Sea.h"
#include "vx/cu/Environment.h"

using vx::cu::Environment;

namespace {

// Drivers refuse a texture of another GPU with many different codes.
bool sharesWithOpenGL() {
    const vx::gl::Texture2D texture(vx::RGBA32F, {}, kN, kN);
    CUgraphicsResource resource = nullptr;
    if (cuGraphicsGLRegisterImage(&resource, texture.name, GL_TEXTURE_2D, 0) != CUDA_SUCCESS) return false;
    VX_CHECK_CU(cuGraphicsUnregisterResource(resource));
    return true;
}

struct SystemDriver : testing::Test, support::GLContext {
    void SetUp() override {
        if (drvbindInit() != 0) GTEST_SKIP() << "this machine has no CUDA driver";
        if (const CUresult result = cuInit(0)) GTEST_SKIP() << "the CUDA driver offers no device: code " << result;
        ASSERT_TRUE(vx::cu::startDriver());
        const int count = vx::cu::deviceCount();
        if (count == 0) GTEST_SKIP() << "the CUDA driver has no device";

        environment = Environment::instance();
        environment->createContexts();
        for (int device = 0; device < count; ++device) {
            environment->setCurrentContext(device);
            if (sharesWithOpenGL()) return;
        }
        GTEST_SKIP() << "OpenGL is on another GPU: " << glGetString(GL_RENDERER);
    }

    void TearDown() override {
        if (environment) environment->destroyContexts();
        Environment::release();
    }

    // Its textures outlive the contexts in which they are registered.
    Sea sea;
    Environment* environment = nullptr;
};

}  // namespace

TEST_F(SystemDriver, GivesTheSumOfTheWaves) {
    RecordProperty("device", environment->currentContext()->deviceName);
    sea.expectTheSumOfItsWaves();
}
