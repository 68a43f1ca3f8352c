/*
 * Chooses the GL program for a material and uploads what that program reads. VariantFor joins
 * shader name, tier, keywords and batching into a key, and builds the program the first time the
 * key turns up. The caller then makes the program current, calls BindLighting for the values
 * shared by a whole view and BindMaterial for those of one material. The two split the texture
 * units between them, so a new texture must keep to that split.
 */
#include "platform/render/gl/GlShaderLibrary.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/gl/GlBatchCache.h"

namespace bw::gl {

namespace {

constexpr GLint kShadowUnit = 0;
// Units 1 to 14 are free for materials. Standard, with five texture properties, takes 1 to 5.
constexpr GLint kFirstMaterialUnit = 1;
// The last unit every ES 3 fragment shader has: a cube sampler may not share a unit with a 2D one.
constexpr GLint kEnvironmentUnit = 15;

// Keywords are pasted into the shader text, where a space or a leading digit would break every
// line that depends on the define.
bool IsIdentifier(const std::string& word) {
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word.front()))) return false;
    for (char c : word) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// The text serves both as shader source and as part of the cache key, so whatever changes the
// program has to show up here. A keyword _WAVES adds the line "#define _WAVES 1"; one that is no
// identifier is skipped.
std::string Defines(const Material& material) {
    std::string defines = QualitySettings::graphicsTier < 2 ? "#define BW_LOW_TIER 1\n" : "";
    for (const std::string& keyword : material.keywords()) {
        if (IsIdentifier(keyword)) defines += "#define " + keyword + " 1\n";
    }
    return defines;
}

glm::vec4 ColorOf(const Material& material, const ShaderProperty& p) {
    return material.GetColor(p.name, Material::Globals().GetColor(p.name, p.fallback));
}

// Float fallbacks sit in the x of the property's vec4; the other three are not read.
float FloatOf(const Material& material, const ShaderProperty& p) {
    return material.GetFloat(p.name, Material::Globals().GetFloat(p.name, p.fallback.x));
}

TexturePtr TextureOf(const Material& material, const ShaderProperty& p) {
    TexturePtr texture = material.GetTexture(p.name);
    return texture ? texture : Material::Globals().GetTexture(p.name);
}

}  // namespace

// insert reports whether the name is new, which limits the warning to one per name.
const ShaderDefinition* GlShaderLibrary::Resolve(const std::string& shaderName) {
    if (const ShaderDefinition* found = FindShader(shaderName)) return found;
    if (reportedUnknown_.insert(shaderName).second) {
        log::Warning("Render: no shader '" + shaderName + "', drawn with Standard");
    }
    return FindShader("Standard");
}

// The pointer stays valid as more variants are added, since an unordered_map does not move its
// elements when it grows.
ShaderVariant* GlShaderLibrary::VariantFor(const Material& material, bool batched) {
    const std::string defines = Defines(material) + (batched ? kBatchedDefine : "");
    const std::string key = material.shader + '\n' + defines;
    auto it = variants_.find(key);
    if (it == variants_.end()) {
        ShaderVariant variant;
        variant.definition = Resolve(material.shader);
        variant.program = GlProgram::Build(std::string(variant.definition->name), variant.definition->vertex,
                                           variant.definition->fragment, defines);
        // A failed build is stored too, with a null program, so a broken shader is compiled and
        // logged once per key and not at every draw.
        it = variants_.emplace(key, std::move(variant)).first;
    }
    return it->second.program ? &it->second : nullptr;
}

// The variant's program must be in use, as Set writes to the current one.
void GlShaderLibrary::BindMaterial(ShaderVariant& variant, const Material& material, GlTextureCache& textures) {
    GlProgram& program = *variant.program;
    GLint unit = kFirstMaterialUnit;
    for (const ShaderProperty& p : variant.definition->properties) {
        switch (p.type) {
            case PropertyType::Color:
                program.Set(p.name, ColorOf(material, p));
                break;
            case PropertyType::Float:
                program.Set(p.name, FloatOf(material, p));
                break;
            case PropertyType::Texture:
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                // The flag tells whether the fallback is light: an x of 1 gives true, an x of 0
                // gives false.
                glBindTexture(GL_TEXTURE_2D, textures.Get(TextureOf(material, p), p.fallback.x > 0.5f));
                // A unit is used up even when this variant has no such sampler; Set then gets
                // location -1, which GL ignores.
                program.Set(p.name, unit++);
                break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlShaderLibrary::BindLighting(GlProgram& program, const LightingUniforms& lighting, const ViewUniforms& view) {
    program.Set("u_viewProj", view.viewProj);
    program.Set("u_invViewProj", view.invViewProj);
    program.Set("u_cameraPos", view.cameraPos);
    program.Set("u_cameraRight", view.cameraRight);
    program.Set("u_cameraUp", view.cameraUp);
    program.Set("u_sunDir", lighting.sunDir);
    program.Set("u_sunColor", lighting.sunColor);
    program.Set("u_ambientTop", lighting.ambient.top);
    program.Set("u_ambientHorizon", lighting.ambient.horizon);
    program.Set("u_ambientGround", lighting.ambient.ground);
    program.Set("u_skyTop", lighting.sky.top);
    program.Set("u_skyHorizon", lighting.sky.horizon);
    program.Set("u_skyGround", lighting.sky.ground);
    program.Set("u_reflectionIntensity", lighting.reflectionIntensity);
    program.Set("u_fog", lighting.fog);
    program.Set("u_fogColor", lighting.fogColor);
    program.Set("u_shadowMatrix", lighting.shadowMatrix);
    program.Set("u_shadowParams", lighting.shadowParams);
    program.Set("u_shadowNormalOffset", lighting.shadowNormalOffset);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);
    program.Set("u_shadowMap", kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kEnvironmentUnit);
    // The cube sampler gets its own unit even when envMap is 0. Left at the default unit 0 it
    // would share that with the shadow sampler, and GL refuses to draw with two sampler types on
    // one unit. u_envMapOn then keeps the shader from reading the empty map.
    glBindTexture(GL_TEXTURE_CUBE_MAP, lighting.envMap);
    program.Set("u_envMap", kEnvironmentUnit);
    program.Set("u_envMapOn", lighting.envMap != 0 ? 1.0f : 0.0f);
    program.Set("u_envMaxLod", lighting.envMaxLod);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace bw::gl
