#include "vx/gl/FFTRenderer.h"

#include "vx/gl/GLException.h"

namespace vx::gl {
namespace {

constexpr int kTextureSize = 512;
constexpr float kPatchLength = 2000;
constexpr unsigned kScale = 8;  // the size of the scene, in patches
constexpr float kWaterLevel = 0;

constexpr float kEyeHeight = 200;
constexpr float kTargetHeight = 140;
constexpr float kFieldOfView = 60;
constexpr float kNearDistance = 100;
constexpr float kFarDistancePerPatch = 40000;

// The grid reaches beyond the sides and the bottom of the view, so that the waves do not pull its edges into sight.
constexpr float kGridWidening = 1.2f;
constexpr float kGridDeepening = 1.5f;

// The fraction of the view, counted from its bottom, in which the far plane lies below the water.
float waterFraction(const Matrix4& vpMatInv) {
    const auto farHeight = [&](float y) {
        const Vector4 corner = Vector4(-1, y, 1, 1) * vpMatInv;
        return (corner / corner.w).y;
    };
    const float bottom = farHeight(-1);
    return -bottom / (farHeight(1) - bottom);
}

// Stands the grid on the near plane, with its last row on the horizon, and carries it into world space.
Matrix4 gridToWorld(const Matrix4& vpMatInv) {
    const float t = waterFraction(vpMatInv);
    return Matrix4::rotateX(-90) * Matrix4::translate(0.5f, 0.5f, 0) * Matrix4::scale(1, t, 1) *
           Matrix4::scale(1, kGridDeepening, 1) * Matrix4::translate(0, t * (1 - kGridDeepening), 0) *
           Matrix4::scale(2, 2, 1) * Matrix4::translate(-1, -1, -1) * Matrix4::scale(kGridWidening, 1, 1) * vpMatInv;
}

// Moves a point along its ray from the eye onto the water plane, once the result is divided by its w.
Matrix4 projectionOntoWater(const Vector4& eye) {
    const float depth = -eye.y - kWaterLevel;
    return {depth, 0, 0, 0, eye.x, -kWaterLevel, eye.z, 1, 0, 0, depth, 0, 0, 0, 0, depth};
}

void setMatrix(GLint location, const Matrix4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.data());
}

void setTexture(GLint location, int unit, Texture2D& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    VX_CHECK_GL();
    texture.bind();
    glBindSampler(unit, 0);  // one that an earlier test has left there would stop the waves from repeating
    VX_CHECK_GL();
    glUniform1i(location, unit);
    VX_CHECK_GL();
}

}  // namespace

FFTRenderer::~FFTRenderer() {
    quad.reset();
    grid.reset();
    texDisp.reset();
    texNorm.reset();
}

void FFTRenderer::init(int width, int height) {
    setViewSize(width, height);
    scale = kScale;
    eye = {0, kEyeHeight, scale * 0.5f * kPatchLength, 1};
    target = {0, kTargetHeight, scale * 0.1f * kPatchLength, 1};
    up = {0, 1, 0, 0};

    loadSkylight();
    loadSpecular();
    createMeshes();
    createWaveTextures();
}

void FFTRenderer::buildProgram(Program& program, const std::string& stem) const {
    program.addShaderFile(stem + ".vs", GL_VERTEX_SHADER);
    program.addShaderFile(stem + ".fs", GL_FRAGMENT_SHADER);
    program.build(glVersion, esVersion, /*highp=*/true);
}

void FFTRenderer::loadSkylight() {
    buildProgram(skylight, "src_gl/ocean/skylight");
    skylight.use();
    skylightLoc.eyePosW = skylight.uniformLocation("eyePosW");
    skylightLoc.vpMatrixInv = skylight.uniformLocation("VPMatrixInv");
    skylightLoc.position = skylight.attribLocation("a_Position0");
    glUseProgram(0);
}

void FFTRenderer::loadSpecular() {
    buildProgram(specular, "src_gl/ocean/specular");
    specular.use();
    specularLoc.mMatrix = specular.uniformLocation("u_MMatrix");
    specularLoc.vpMatrix = specular.uniformLocation("u_VPMatrix");
    specularLoc.mvpMatrix = specular.uniformLocation("u_MVPMatrix");
    specularLoc.ptpMatrix = specular.uniformLocation("u_PtPMatrix");
    specularLoc.eyeW = specular.uniformLocation("eyeW");
    specularLoc.texDisp = specular.uniformLocation("texDisp");
    VX_CHECK_GL();
    specularLoc.texNorm = specular.uniformLocation("texNorm");
    VX_CHECK_GL();
    specularLoc.position = specular.attribLocation("a_Position");
    glUseProgram(0);
}

void FFTRenderer::createMeshes() {
    quad = std::make_unique<MeshFSQP>();
    quad->setPositionAttrib(skylightLoc.position);
    quad->create();

    grid = std::make_unique<MeshGridTriList>();
    grid->setPositionAttrib(specularLoc.position);
    grid->create();
}

void FFTRenderer::createWaveTextures() {
    TexParameters params;
    params.add(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    params.add(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    params.add(GL_TEXTURE_WRAP_S, GL_REPEAT);
    params.add(GL_TEXTURE_WRAP_T, GL_REPEAT);
    texDisp = std::make_unique<Texture2D>(GL_RGBA32F, params, kTextureSize, kTextureSize);
    texNorm = std::make_unique<Texture2D>(GL_RGBA32F, params, kTextureSize, kTextureSize);
}

void FFTRenderer::render() {
    if (!texNorm) VX_THROW("[FFTRenderer] Error: The renderer is not initialised.");
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    VX_CHECK_GL();
    glViewport(0, 0, viewWidth, viewHeight);
    VX_CHECK_GL();
    if (isViewEmpty()) return;

    aimCamera();
    glDisable(GL_DEPTH_TEST);
    drawSky();
    glEnable(GL_DEPTH_TEST);
    drawOcean();
    glFinish();
    VX_CHECK_GL();
}

void FFTRenderer::aimCamera() {
    camera.setPerspective(kFieldOfView, aspectRatio, kNearDistance, kFarDistancePerPatch * scale, /*zeroToOne=*/false);
    camera.lookAt(eye, target, up);
    invViewProj = inverse(camera.view * camera.projection);
    current = &camera;
}

void FFTRenderer::drawSky() {
    skylight.use();
    setMatrix(skylightLoc.vpMatrixInv, invViewProj);
    glUniform4fv(skylightLoc.eyePosW, 1, eye.data());
    quad->draw(GL_TRIANGLES);
    glUseProgram(0);
    VX_CHECK_GL();
}

void FFTRenderer::projectGrid() {
    model = gridToWorld(invViewProj);
    projectToPlane = projectionOntoWater(camera.position());
    viewProj = current->view * current->projection;
    mvp = model * projectToPlane * current->view * current->projection;
}

void FFTRenderer::drawOcean() {
    glEnable(GL_CULL_FACE);
    VX_CHECK_GL();
    specular.use();

    projectGrid();
    setMatrix(specularLoc.mMatrix, model);
    setMatrix(specularLoc.vpMatrix, viewProj);
    setMatrix(specularLoc.mvpMatrix, mvp);
    setMatrix(specularLoc.ptpMatrix, projectToPlane);
    glUniform4fv(specularLoc.eyeW, 1, current->position().data());
    setTexture(specularLoc.texDisp, 0, *texDisp);
    setTexture(specularLoc.texNorm, 1, *texNorm);

    grid->draw(GL_TRIANGLES);
    glUseProgram(0);
    VX_CHECK_GL();
}

}  // namespace vx::gl
