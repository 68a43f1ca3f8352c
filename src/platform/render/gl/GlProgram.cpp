/*
 * Turns shader text into a linked GL program and feeds its uniforms. Build compiles both stages
 * and links them; a failure at either point logs the driver's message and yields null. The caller
 * then makes the program current with Use and calls Set, which asks Location for the uniform's
 * slot and keeps the answer in locations_.
 */
#include "platform/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace bw::gl {

namespace {

GLuint Compile(GLenum stage, const std::string& source, const std::string& label) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char info[2048] = {};
    glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
    log::Error("Shader '" + label + (stage == GL_VERTEX_SHADER ? "' vertex: " : "' fragment: ") + info);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() { glDeleteProgram(id_); }

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& label, const std::string& vertex,
                                            const std::string& fragment, const std::string& defines) {
    // Every shader is GLSL ES 3.00; fragment shaders compute in full precision unless they say otherwise.
    const std::string header = "#version 300 es\n" + defines;
    // The version line has to lead the text, since GLSL allows nothing but blanks and comments
    // before it.
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + "precision highp float;\n" + fragment, label);
    // Both stages are compiled before this test, so one build logs the errors of both. Deleting
    // shader 0 does nothing.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are just marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(program, sizeof(info), nullptr, info);
        log::Error("Shader '" + label + "' link: " + info);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

// The -1 of a missing uniform is stored as well, so it costs one GL query and not one per draw.
GLint GlProgram::Location(std::string_view name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    std::string key(name);
    const GLint location = glGetUniformLocation(id_, key.c_str());
    locations_.emplace(std::move(key), location);
    return location;
}

// glUniform writes to the program in use, so Use must come first. GL_FALSE because glm already
// stores matrices column by column.
void GlProgram::Set(std::string_view name, const glm::mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(std::string_view name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace bw::gl
