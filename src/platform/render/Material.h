#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace bw {

enum class CullMode { Back, Front, Off };

// Render queue values: lower draws first. Transparent materials sort back to front inside their queue.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

// A shader name with named properties. Shared between renderers through MaterialPtr; Clone() gives a
// renderer its own instance so that changing one toy's colour leaves the others alone.
class Material {
public:
    explicit Material(std::string shaderName = "Standard", std::string materialName = "");

    std::string name;
    std::string shader;
    int renderQueue = RenderQueue::kGeometry;
    bool transparent = false;
    CullMode cullMode = CullMode::Back;

    void SetColor(std::string_view property, const glm::vec4& rgba);
    void SetFloat(std::string_view property, float value);
    void SetTexture(std::string_view property, TexturePtr texture);
    // Missing properties read as the fallback.
    glm::vec4 GetColor(std::string_view property, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    TexturePtr GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, TexturePtr, std::less<>>& textures() const { return textures_; }

    // A transparent material sorted with the transparent queue.
    void MakeTransparent();
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    // Properties every material reads when it does not set them itself ("_gameTime"). Main thread only.
    static Material& Globals();

private:
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace bw
