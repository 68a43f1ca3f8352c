#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace bw {

// Draws a mesh at its object's transform, sub-mesh i with materials[i] (the last material covers any
// sub-mesh beyond the list). Copies share the mesh and materials.
class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    // The material of sub-mesh index, or null when there is none.
    Material* MaterialFor(size_t subMesh) const;
    // This renderer's own copy of its first material, made on first use (like a per-renderer instance).
    Material& InstanceMaterial();
    // Mesh bounds moved to world space (an axis-aligned box around the transformed corners).
    Bounds WorldBounds() const;

private:
    bool ownsFirstMaterial_ = false;
};

}  // namespace bw
