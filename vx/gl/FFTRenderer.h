#pragma once

#include <memory>

#include "vx/gl/GL_BaseRenderer.h"
#include "vx/gl/MeshFSQP.h"
#include "vx/gl/MeshGridTriList.h"
#include "vx/gl/Program.h"
#include "vx/gl/Texture2D.h"
#include "vx/math/Camera.h"

namespace vx::gl {

// Draws the sky and the ocean from a fixed camera. The water is a projected grid: a grid laid over the lower part of
// the view and cast from the eye onto the water plane, so that its vertices are as dense on screen far as near.
class FFTRenderer : public GL_BaseRenderer {
public:
    ~FFTRenderer() override;

    // Once, after setVersions, with the size of the view. The inherited `init` prepares no ocean.
    void init(int width, int height);
    using GL_BaseRenderer::init;

    // The two 512 x 512 RGBA32F images that shape the water: the renderer's own, and null before `init`. Each tiles
    // every 2000 world units, with x along a row and z from row to row. The displacement (dx, height, dz) moves the
    // point (x, 0, z) to (x + dx, height, z + dz); the normal has unit length. Images of zeros are a calm sea.
    Texture2D* displacementTexture() const { return texDisp.get(); }
    Texture2D* normalTexture() const { return texNorm.get(); }

    // Leaves depth testing and face culling on.
    void render() override;

private:
    struct SkylightLocations {
        GLint eyePosW, vpMatrixInv, position;
    };
    struct SpecularLocations {
        GLint mMatrix, vpMatrix, mvpMatrix, ptpMatrix, eyeW, texDisp, texNorm, position;
    };

    void buildProgram(Program& program, const std::string& stem) const;
    void loadSkylight();
    void loadSpecular();
    void createMeshes();
    void createWaveTextures();

    void aimCamera();
    void drawSky();
    void projectGrid();
    void drawOcean();

    std::unique_ptr<Texture2D> texDisp;
    std::unique_ptr<Texture2D> texNorm;
    Vector4 eye{};
    Vector4 target{};
    Vector4 up{};
    const Camera* current = nullptr;  // the camera that the water is seen through
    Camera camera;                    // the camera that the grid is cast from
    unsigned scale = 0;
    Program skylight;
    SkylightLocations skylightLoc{};
    Program specular;
    SpecularLocations specularLoc{};
    std::unique_ptr<MeshFSQP> quad;
    std::unique_ptr<MeshGridTriList> grid;
    Matrix4 model;
    Matrix4 viewProj;
    Matrix4 invViewProj;
    Matrix4 mvp;
    Matrix4 projectToPlane;
};

}  // namespace vx::gl
