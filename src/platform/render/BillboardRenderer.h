#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace bw {

struct Billboard {
    glm::vec3 position{0.0f};  // world space, or local to the transform (see worldSpace)
    float size = 0.1f;         // full width and height, world units
    float rotation = 0.0f;     // degrees about the view direction
    glm::vec4 color{1.0f};
};

// Quads that always face the camera: particles, flying coins, sparkles. Whoever simulates them
// rewrites the list (every frame if they move); all are drawn with one material, normally the
// "Particles" shader with the sprite in _MainTex.
class BillboardRenderer : public Cloneable<BillboardRenderer> {
public:
    BillboardRenderer();
    BillboardRenderer(const BillboardRenderer& other);

    std::vector<Billboard> billboards;
    MaterialPtr material;
    bool worldSpace = true;

    // The quads as a mesh for the renderer, farthest from viewer first (in the billboards' own space) so
    // that they blend in order: each corner holds its billboard's centre as its position and its offset
    // in the view plane as its normal. Rebuilt on each call.
    const MeshPtr& BuildMesh(const glm::vec3& viewer);
    // Largest billboard size, for culling.
    float MaxSize() const;

private:
    MeshPtr mesh_;
    std::vector<uint32_t> order_;
};

// A transparent "Particles" material showing texture (a soft round dot when null), tinted per billboard.
MaterialPtr MakeParticleMaterial(TexturePtr texture = nullptr);

}  // namespace bw
