#include "vx/gl/Program.h"

#include <gmock/gmock.h>

#include "unittests/support/Failure.h"
#include "unittests/vx/gl/Scene.h"
#include "vx/base/Exception.h"

using namespace support;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using vx::gl::Program;

namespace {

const std::string kMain = "void main() {}";

// The text that the driver was given for a stage.
std::string sourceOf(GLenum type) {
    for (const GLuint shader : liveNames(glIsShader)) {
        GLint shaderType = 0;
        glGetShaderiv(shader, GL_SHADER_TYPE, &shaderType);
        if (static_cast<GLenum>(shaderType) != type) continue;
        char text[1024] = "";
        glGetShaderSource(shader, sizeof(text), nullptr, text);
        return text;
    }
    return "(no such stage)";
}

}  // namespace

TEST(Program, WritesTheHeadForTheContextAndTheVersions) {
    const struct {
        GLContext::Api api;
        vx::Version desktop, es;
        bool highp;
        std::string head;
    } cases[] = {
        {GLContext::Desktop, {4, 3, 9}, {3, 1, 0}, true, "#version 430 core\n\n"},
        {GLContext::Desktop, {4, 0, 0}, {3, 1, 0}, true, ""},
        {GLContext::Desktop, {}, {}, true, ""},
        {GLContext::ES, {4, 3, 0}, {3, 0, 0}, true, "#version 300 es\n\nprecision highp float;\n"},
        {GLContext::ES, {}, {3, 1, 0}, false, "#version 310 es\n\nprecision mediump float;\n"},
        {GLContext::ES, {}, {3, -1, 0}, true, "precision highp float;\n"},
        {GLContext::ES, {}, {}, true, "#version 000 es\n\nprecision highp float;\n"},
    };
    for (const auto& c : cases) {
        const Scene scene(c.api);
        Program program;
        program.addShaderSource("vertex", GL_VERTEX_SHADER);
        program.addShaderSource("fragment", GL_FRAGMENT_SHADER);
        EXPECT_THROW(program.build(c.desktop, c.es, c.highp), vx::Exception);

        const bool isES = c.api == GLContext::ES;
        const char* samplers =
            "precision mediump sampler2D;\nprecision mediump sampler3D;\nprecision mediump sampler2DShadow;\n\n";
        EXPECT_EQ(sourceOf(GL_VERTEX_SHADER), c.head + (isES ? "\n" : "") + "vertex\n\n");
        EXPECT_EQ(sourceOf(GL_FRAGMENT_SHADER), c.head + (isES ? samplers : "") + "fragment\n\n");
    }
}

TEST(Program, JoinsFilesAndDefinesTheWorkGroupSize) {
    const Scene scene;
    const TempDir dir;
    const std::string layout = "layout(local_size_x = WGSX, local_size_y = WGSY, local_size_z = WGSZ) in;";
    dir.write("layout.cs", layout);
    dir.write("main.cs", kMain);
    vx::ResourcePaths::instance()->readPath = dir.path();

    Program program;
    program.addShaderFile("layout.cs", GL_COMPUTE_SHADER);
    program.addShaderFile("main.cs", GL_COMPUTE_SHADER);
    program.setWorkGroupSize(vx::WorkSize(8, 4, 2));
    program.build(4, 3, 0, 0, true);
    program.validate();
    EXPECT_EQ(sourceOf(GL_COMPUTE_SHADER), "#version 430 core\n\n#define WGSX 8\n#define WGSY 4\n#define WGSZ 2\n\n" +
                                               layout + "\n\n" + kMain + "\n\n");
    EXPECT_THAT(scene.log.lines, ElementsAre("SHADER COMPILE_STATUS OK - main.cs", "SHADER WGSIZE - 8 4 2",
                                             "PROGRAM LINK_STATUS OK", "", "PROGRAM VALIDATE_STATUS OK"));
    EXPECT_EQ(failureOf([&] { program.build(4, 3, 0, 0, true); }), "[Program] Error: The program is already built.");
}

TEST(Program, LogsWhyItDoesNotBuild) {
    const Scene scene;
    Program program;
    EXPECT_EQ(failureOf([&] { program.addShaderSource(kMain, GL_TEXTURE_2D); }),
              "[Program] Error: Unknown shader type.");
    program.addShaderSource("void main() { undeclared = 1; }", GL_VERTEX_SHADER);
    program.addShaderSource(kMain, GL_FRAGMENT_SHADER);
    EXPECT_EQ(failureOf([&] { program.build(4, 3, 0, 0, true); }), "GL_BUILD_PROGRAM_FAILED");
    EXPECT_THAT(scene.log.errors,
                ElementsAre("SHADER COMPILE_STATUS - shaderSrc", HasSubstr("undeclared"), "PROGRAM LINK_STATUS", _));
    EXPECT_THAT(scene.log.lines, testing::Contains("SHADER COMPILE_STATUS OK - shaderSrc"));
}

TEST(Program, SetsUniformsOfEveryKind) {
    const Scene scene;
    Program program;
    program.addShaderSource(R"(
        uniform int i, ints[2];
        uniform uint u, uints[2];
        uniform float f, floats[2];
        uniform vec2 pair;
        uniform vec4 four;
        uniform mat4 matrix;
        void main() { gl_Position = matrix * four + pair.xyxy + (i + ints[1]) + (u + uints[1]) + f + floats[1]; })",
                            GL_VERTEX_SHADER);
    program.build(4, 3, 0, 0, true);
    program.use();

    const int ints[] = {0, -2};
    const unsigned uints[] = {0, 4};
    const float floats[16] = {6, 7, 8, 9, 10};
    program.setUniform(-1, "i");
    program.setUniform(ints, "ints", 2);
    program.setUniform(3u, "u");
    program.setUniform(uints, "uints", 2);
    program.setUniform(5.5f, "f");
    program.setUniform(floats, "floats", 2);
    program.setUniform2fv(floats, "pair", 1);
    program.setUniform4fv(floats, "four", 1);
    program.setUniformMatrix4fv(floats, "matrix", 1);
    program.setUniform(1, "missing");
    program.setUniform4fv(floats, "ignored", 1);

    const std::tuple<const char*, int, float> cases[] = {{"i", 0, -1},       {"ints[1]", 0, -2}, {"u", 0, 3},
                                                         {"uints[1]", 0, 4}, {"f", 0, 5.5f},     {"floats[1]", 0, 7},
                                                         {"pair", 1, 7},     {"four", 3, 9},     {"matrix", 4, 10}};
    for (const auto& [name, element, expected] : cases) {
        float values[16] = {};
        glGetUniformfv(program.id(), program.uniformLocation(name), values);
        EXPECT_EQ(values[element], expected) << name;
    }
    EXPECT_THAT(scene.log.warnings, ElementsAre("Invalid uniform location - missing"));
}
