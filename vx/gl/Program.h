#pragma once

#include <GL/glew.h>

#include <array>
#include <string>

#include "vx/base/Version.h"
#include "vx/base/WorkSize.h"

namespace vx::gl {

// Collects GLSL text for each stage and builds one program from it. It owns the program and its shaders.
// The texts carry no version line: `build` writes one, and on OpenGL ES the precision lines, in front of each.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Both append to the stage's text. `path` is below the read path. An unknown shader type is a vx::Exception.
    void addShaderFile(const std::string& path, GLenum type);
    void addShaderSource(const std::string& text, GLenum type);

    // Defines WGSX, WGSY and WGSZ for the compute stage.
    void setWorkGroupSize(int x, int y, int z);
    void setWorkGroupSize(const WorkSize& size);

    // Once only. A desktop number of 0, or an ES number of -1, means no version line on that kind of context.
    // The compiler's and the linker's verdicts are logged; a failure is a vx::Exception "GL_BUILD_PROGRAM_FAILED".
    void build(int desktopMajor, int desktopMinor, int esMajor, int esMinor, bool highp);
    void build(const Version& desktop, const Version& es, bool highp);

    void use() const { glUseProgram(program); }
    GLuint id() const { return program; }
    GLint attribLocation(const std::string& name) const { return glGetAttribLocation(program, name.c_str()); }
    GLint uniformLocation(const std::string& name) const { return glGetUniformLocation(program, name.c_str()); }

    // Logs whether the program can run in the present OpenGL state.
    void validate() const;

    // The program must be in use. The `setUniform` forms warn of a name that it lacks; the others ignore it.
    void setUniform(int value, const char* name) const;
    void setUniform(const int* values, const char* name, int count) const;
    void setUniform(unsigned value, const char* name) const;
    void setUniform(const unsigned* values, const char* name, int count) const;
    void setUniform(float value, const char* name) const;
    void setUniform(const float* values, const char* name, int count) const;
    void setUniform2fv(const float* values, const char* name, int count) const;
    void setUniform4fv(const float* values, const char* name, int count) const;
    void setUniformMatrix4fv(const float* values, const char* name, int count) const;

    // Each gives -1 for what is no stage.
    static int stageIndex(GLenum type);
    static GLenum stageType(int index);

private:
    static constexpr int kStageCount = 6;

    void append(const std::string& name, const std::string& text, GLenum type);
    void compile(int stage, const std::string& version);
    void reportCompile(int stage) const;
    void link();

    std::string header;
    std::array<std::string, kStageCount> names;
    std::array<std::string, kStageCount> defines;
    std::array<std::string, kStageCount> sources;
    std::array<int, 3> workGroupSize{};
    std::array<GLuint, kStageCount> shaders{};
    GLuint program = 0;
};

}  // namespace vx::gl
