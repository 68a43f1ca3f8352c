/*
 * Stores a material's colours, floats and textures in separate maps keyed by property name, and
 * its keywords in a set. The setters share one insert-or-overwrite helper. Each getter searches
 * only the map of its own type, so one name can hold a colour and a float at once, and a missing
 * name gives the fallback without consulting Globals().
 */
#include "platform/render/Material.h"

namespace bw {

namespace {

// Searches by string_view first, so a std::string key is built only for a new property; the maps'
// std::less<> comparator permits that lookup.
template <class Map, class Value>
void Store(Map& map, std::string_view key, Value value) {
    if (auto it = map.find(key); it != map.end()) {
        it->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
}

}  // namespace

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

void Material::SetColor(std::string_view property, const glm::vec4& rgba) { Store(colors_, property, rgba); }

void Material::SetFloat(std::string_view property, float value) { Store(floats_, property, value); }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Store(textures_, property, std::move(texture));
}

glm::vec4 Material::GetColor(std::string_view property, const glm::vec4& fallback) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : fallback;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : fallback;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

Material& Material::Globals() {
    // Built on the first call and shared by every later one, so a property set here stays set
    // until it is overwritten.
    static Material globals("", "globals");
    return globals;
}

void Material::MakeTransparent() {
    transparent = true;
    renderQueue = RenderQueue::kTransparent;
}

}  // namespace bw
