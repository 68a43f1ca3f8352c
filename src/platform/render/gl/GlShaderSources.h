#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bw::gl {

enum class PropertyType { Color, Float, Texture };

// A material property a shader reads, with the value used when neither the material nor the shader
// globals set it. Texture fallbacks: x > 0.5 white, else black.
struct ShaderProperty {
    const char* name;
    PropertyType type;
    glm::vec4 fallback;
};

struct ShaderDefinition {
    std::string_view name;
    std::string vertex;
    std::string fragment;
    std::vector<ShaderProperty> properties;
    bool lit = false;      // reads the sun, ambient, shadow and fog uniforms
    bool batches = false;  // its vertex shader, built with kBatchedDefine, reads each member's pose
};

// The material shaders: "Standard", "Unlit", "Transparent/Glass", "Particles", "Sky". Null for an
// unknown name.
const ShaderDefinition* FindShader(std::string_view name);

// Internal passes.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

}  // namespace bw::gl
