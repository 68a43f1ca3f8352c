#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/render/Material.h"
#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaderSources.h"
#include "platform/render/gl/GlTextureCache.h"

namespace bw::gl {

struct ShaderVariant {
    std::unique_ptr<GlProgram> program;  // null when it failed to build
    const ShaderDefinition* definition = nullptr;
};

// Builds one program per shader and set of keywords on first use, and feeds materials to them.
// Texture unit 0 holds the shadow map, unit 15 the reflection probe; material textures take the units
// after 0.
class GlShaderLibrary {
public:
    // The variant for a material; an unknown shader name falls back to "Standard" (logged once). Null
    // when the program cannot be built.
    ShaderVariant* VariantFor(const Material& material, bool batched = false);
    // Uploads each property the shader reads: the material's value, else the globals', else its fallback.
    static void BindMaterial(ShaderVariant& variant, const Material& material, GlTextureCache& textures);
    static void BindLighting(GlProgram& program, const LightingUniforms& lighting, const ViewUniforms& view);

private:
    const ShaderDefinition* Resolve(const std::string& shaderName);
    std::unordered_map<std::string, ShaderVariant> variants_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace bw::gl
