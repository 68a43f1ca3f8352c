#pragma once
#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bw::gl {

// A linked GLSL ES 3.00 program with its uniform locations looked up once each.
class GlProgram {
public:
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // defines: lines of "#define NAME 1"; null and a log line when compiling or linking fails.
    static std::unique_ptr<GlProgram> Build(const std::string& label, const std::string& vertex,
                                            const std::string& fragment, const std::string& defines = "");

    void Use() const { glUseProgram(id_); }
    // -1 (which GL ignores) for a uniform the program does not use.
    GLint Location(std::string_view name);
    void Set(std::string_view name, float v) { glUniform1f(Location(name), v); }
    void Set(std::string_view name, int v) { glUniform1i(Location(name), v); }
    void Set(std::string_view name, const glm::vec2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(std::string_view name, const glm::vec3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(std::string_view name, const glm::vec4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(std::string_view name, const glm::mat3& m);
    void Set(std::string_view name, const glm::mat4& m);

private:
    // Looked up by string_view without building a string on every call.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

}  // namespace bw::gl
