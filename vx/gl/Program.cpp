#include "vx/gl/Program.h"

#include <sstream>

#include "vx/base/Exception.h"
#include "vx/base/Log.h"
#include "vx/base/ResourcePaths.h"
#include "vx/gl/Glew.h"

namespace vx::gl {
namespace {

struct Stage {
    GLenum type;
    const char* esPrecisions;
};

constexpr Stage kStages[] = {
    {GL_VERTEX_SHADER, ""},
    {GL_FRAGMENT_SHADER,
     "precision mediump sampler2D;\n"
     "precision mediump sampler3D;\n"
     "precision mediump sampler2DShadow;\n"},
    {GL_GEOMETRY_SHADER,
     "precision mediump sampler2D;\n"
     "precision mediump sampler3D;\n"
     "precision highp isampler2D;\n"},
    {GL_TESS_CONTROL_SHADER, ""},
    {GL_TESS_EVALUATION_SHADER, ""},
    {GL_COMPUTE_SHADER,
     "precision highp sampler2D;\n"
     "precision highp sampler3D;\n"
     "precision highp image2D;\n"
     "precision highp image3D;\n"
     "precision highp iimage2D;\n"
     "precision highp uimage2D;\n"},
};

std::string versionLine(int major, int minor, int unset, const char* profile) {
    if (major == unset || minor == unset) return "";
    return "#version " + toString(major) + toString(minor) + "0 " + profile + "\n\n";
}

// Shaders and programs answer the same questions, through different entry points.
GLint query(PFNGLGETSHADERIVPROC get, GLuint object, GLenum name) {
    GLint value = 0;
    get(object, name, &value);
    return value;
}

void logFailure(const std::string& heading, PFNGLGETSHADERIVPROC get, PFNGLGETSHADERINFOLOGPROC getLog, GLuint object) {
    const GLint length = query(get, object, GL_INFO_LOG_LENGTH);
    if (length <= 1) return;
    std::string log(length, '\0');
    getLog(object, length, nullptr, log.data());
    logError(heading);
    logError(log);
}

template <class Setter, class... Values>
void setOrWarn(const Program& program, const char* name, Setter setter, Values... values) {
    const GLint location = program.uniformLocation(name);
    if (location == -1) {
        logWarning("Invalid uniform location - %s", name);
    } else {
        setter(location, values...);
    }
}

}  // namespace

Program::~Program() {
    if (!program) return;
    glUseProgram(0);
    for (const GLuint shader : shaders) {
        if (!shader) continue;
        glDetachShader(program, shader);
        glDeleteShader(shader);
    }
    glDeleteProgram(program);
}

int Program::stageIndex(GLenum type) {
    static_assert(std::size(kStages) == kStageCount);
    for (int stage = 0; stage < kStageCount; ++stage) {
        if (kStages[stage].type == type) return stage;
    }
    return -1;
}

GLenum Program::stageType(int index) {
    return index >= 0 && index < kStageCount ? kStages[index].type : static_cast<GLenum>(-1);
}

void Program::addShaderFile(const std::string& path, GLenum type) {
    std::ostringstream text;
    text << ResourcePaths::instance()->openFile(path)->rdbuf();
    append(path, text.str(), type);
}

void Program::addShaderSource(const std::string& text, GLenum type) {
    append("shaderSrc", text, type);
}

void Program::append(const std::string& name, const std::string& text, GLenum type) {
    const int stage = stageIndex(type);
    if (stage < 0) VX_THROW("[Program] Error: Unknown shader type.");
    names[stage] = name;
    sources[stage] += text + "\n\n";
}

void Program::setWorkGroupSize(int x, int y, int z) {
    defines[stageIndex(GL_COMPUTE_SHADER)] +=
        "#define WGSX " + toString(x) + "\n#define WGSY " + toString(y) + "\n#define WGSZ " + toString(z) + "\n";
    workGroupSize = {x, y, z};
}

void Program::setWorkGroupSize(const WorkSize& size) {
    setWorkGroupSize(static_cast<int>(size.x()), static_cast<int>(size.y()), static_cast<int>(size.z()));
}

void Program::build(int desktopMajor, int desktopMinor, int esMajor, int esMinor, bool highp) {
    if (program) VX_THROW("[Program] Error: The program is already built.");

    const bool isES = isContextES();
    if (isES) header += highp ? "precision highp float;\n" : "precision mediump float;\n";
    const std::string version =
        isES ? versionLine(esMajor, esMinor, -1, "es") : versionLine(desktopMajor, desktopMinor, 0, "core");

    for (int stage = 0; stage < kStageCount; ++stage) {
        if (sources[stage].empty()) continue;
        if (isES) header += kStages[stage].esPrecisions;
        compile(stage, version);
        reportCompile(stage);
    }
    link();
}

void Program::build(const Version& desktop, const Version& es, bool highp) {
    build(desktop.major, desktop.minor, es.major, es.minor, highp);
}

void Program::compile(int stage, const std::string& version) {
    std::string source = version;
    if (!header.empty()) source += header + "\n";
    if (!defines[stage].empty()) source += defines[stage] + "\n";
    source += sources[stage];

    const char* text = source.c_str();
    shaders[stage] = glCreateShader(stageType(stage));
    glShaderSource(shaders[stage], 1, &text, nullptr);
    glCompileShader(shaders[stage]);
}

// A failure is only logged: the link fails for it later, when every stage has had its say.
void Program::reportCompile(int stage) const {
    if (!query(glGetShaderiv, shaders[stage], GL_COMPILE_STATUS)) {
        logFailure("SHADER COMPILE_STATUS - " + names[stage], glGetShaderiv, glGetShaderInfoLog, shaders[stage]);
        return;
    }
    logInfo("SHADER COMPILE_STATUS OK - %s", names[stage]);
    if (stageType(stage) == GL_COMPUTE_SHADER) {
        logInfo("SHADER WGSIZE - %s %s %s", workGroupSize[0], workGroupSize[1], workGroupSize[2]);
    }
}

void Program::link() {
    program = glCreateProgram();
    for (const GLuint shader : shaders) {
        if (shader) glAttachShader(program, shader);
    }
    glLinkProgram(program);
    if (!query(glGetProgramiv, program, GL_LINK_STATUS)) {
        logFailure("PROGRAM LINK_STATUS", glGetProgramiv, glGetProgramInfoLog, program);
        VX_THROW("GL_BUILD_PROGRAM_FAILED");
    }
    logInfo("PROGRAM LINK_STATUS OK");
    logInfo("");
}

void Program::validate() const {
    glValidateProgram(program);
    if (query(glGetProgramiv, program, GL_VALIDATE_STATUS)) {
        logInfo("PROGRAM VALIDATE_STATUS OK");
    } else {
        logFailure("PROGRAM VALIDATE_STATUS", glGetProgramiv, glGetProgramInfoLog, program);
    }
}

void Program::setUniform(int value, const char* name) const {
    setOrWarn(*this, name, glUniform1i, value);
}

void Program::setUniform(const int* values, const char* name, int count) const {
    setOrWarn(*this, name, glUniform1iv, count, values);
}

void Program::setUniform(unsigned value, const char* name) const {
    setOrWarn(*this, name, glUniform1ui, value);
}

void Program::setUniform(const unsigned* values, const char* name, int count) const {
    setOrWarn(*this, name, glUniform1uiv, count, values);
}

void Program::setUniform(float value, const char* name) const {
    setOrWarn(*this, name, glUniform1f, value);
}

void Program::setUniform(const float* values, const char* name, int count) const {
    setOrWarn(*this, name, glUniform1fv, count, values);
}

void Program::setUniform2fv(const float* values, const char* name, int count) const {
    glUniform2fv(uniformLocation(name), count, values);
}

void Program::setUniform4fv(const float* values, const char* name, int count) const {
    glUniform4fv(uniformLocation(name), count, values);
}

void Program::setUniformMatrix4fv(const float* values, const char* name, int count) const {
    glUniformMatrix4fv(uniformLocation(name), count, GL_FALSE, values);
}

}  // namespace vx::gl
