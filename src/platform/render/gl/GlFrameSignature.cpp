/*
 * Folds the bytes of a frame's inputs into one running 64-bit hash, so the result depends on the
 * order of the calls as well as on the values. Meshes and textures go in as address and version,
 * not contents, so an edit to one shows only when its version moves. Materials are hashed by their
 * values, once per signature object.
 */
#include "platform/render/gl/GlFrameSignature.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace bw::gl {

// Xors in each byte and then multiplies, the product wrapping at 64 bits. A value passed through
// the template goes in as its raw memory, so what lies behind a pointer does not count.
void GlFrameSignature::Add(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

// A null texture still adds its null pointer, so gaining or losing a texture changes what is
// hashed.
void GlFrameSignature::AddTexture(const TexturePtr& texture) {
    Add(texture.get());
    if (texture) Add(texture->version);
}

void GlFrameSignature::AddMaterial(const Material& material) {
    Add(&material);
    // The address goes in on each use, so swapping materials between items shows; the values
    // follow only the first time, as repeating them would add nothing new.
    if (std::find(materials_.begin(), materials_.end(), &material) != materials_.end()) return;
    materials_.push_back(&material);
    Add(material.shader.data(), material.shader.size());
    Add(material.renderQueue);
    Add(material.transparent);
    Add(material.cullMode);
    for (const auto& [name, color] : material.colors()) {
        Add(name.data(), name.size());
        Add(color);
    }
    for (const auto& [name, value] : material.floats()) {
        Add(name.data(), name.size());
        Add(value);
    }
    for (const auto& [name, texture] : material.textures()) {
        Add(name.data(), name.size());
        AddTexture(texture);
    }
    for (const std::string& keyword : material.keywords()) Add(keyword.data(), keyword.size());
}

void GlFrameSignature::AddItems(const std::vector<DrawItem>& items) {
    // The globals belong to no item, so they are added even when the list is empty.
    AddMaterial(Material::Globals());
    for (const DrawItem& item : items) {
        AddMaterial(*item.material);
        Add(item.mesh);
        Add(item.mesh->version);
        Add(item.subMesh);
        Add(item.model);
        Add(item.layer);
        Add(item.castShadows);
        Add(item.receiveShadows);
    }
}

void GlFrameSignature::AddCamera(const Camera& camera) {
    Add(camera.transform().position());
    Add(camera.transform().rotation());
    Add(camera.fieldOfView);
    Add(camera.nearClipPlane);
    Add(camera.farClipPlane);
    Add(camera.orthographic);
    Add(camera.orthographicSize);
    Add(camera.rect);
    Add(camera.depth);
    Add(camera.cullingMask);
    Add(camera.clearFlags);
    Add(camera.backgroundColor);
    AddTexture(camera.targetTexture);
}

void GlFrameSignature::AddLighting(const LightingUniforms& lighting) {
    Add(lighting.sunDir);
    Add(lighting.sunColor);
    Add(lighting.ambient);
    Add(lighting.sky);
    Add(lighting.reflectionIntensity);
    Add(lighting.fog);
    Add(lighting.fogColor);
}

void GlFrameSignature::AddList(const DrawList2D& list) {
    Add(list.vertices().data(), list.vertices().size() * sizeof(Vertex2D));
    Add(list.indices().data(), list.indices().size() * sizeof(uint32_t));
    for (const DrawCommand2D& command : list.commands()) {
        AddTexture(command.texture);
        Add(command.clipped);
        Add(command.clip);
        Add(command.masked);
        Add(command.mask);
        Add(command.maskSoftness);
        Add(command.firstIndex);
        Add(command.indexCount);
    }
}

}  // namespace bw::gl
