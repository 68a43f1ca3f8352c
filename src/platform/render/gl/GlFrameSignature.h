#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlDrawItem.h"

namespace bw::gl {

// A hash of everything a frame draws: the surfaces with their meshes, materials and places, the cameras,
// the light and the interface. Two frames with one signature look the same, so the second need not be
// drawn.
class GlFrameSignature {
public:
    void Add(const void* bytes, size_t size);
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    void AddItems(const std::vector<DrawItem>& items);
    void AddCamera(const Camera& camera);
    void AddLighting(const LightingUniforms& lighting);
    void AddList(const DrawList2D& list);
    void AddMaterial(const Material& material);
    uint64_t value() const { return hash_; }

private:
    void AddTexture(const TexturePtr& texture);

    uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
    std::vector<const Material*> materials_;   // added once per frame each
};

}  // namespace bw::gl
