#pragma once
#include <array>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Softbody;

// Bends a mesh to follow a soft body's particles. Bind() ties each vertex to its nearest particles (within
// the blueprint's soft cluster radius); afterwards every frame rewrites the mesh's positions and normals.
// When the source stops or goes away the mesh keeps its last shape.
class SoftbodySkinner : public Cloneable<SoftbodySkinner> {
public:
    Ref<Softbody> source;
    // The mesh drawn for the soft body, in this object's space; the skinner writes into it.
    MeshPtr mesh;

    // Binds at once, to completion. False (with a log line) without a source, blueprint or mesh.
    bool Bind();
    bool bound() const { return !bindings_.empty(); }

protected:
    void LateUpdate() override;

private:
    static constexpr int kInfluences = 4;
    struct Binding {
        std::array<int, kInfluences> particle{};
        std::array<float, kInfluences> weight{};
        std::array<glm::vec3, kInfluences> offset{};  // world, at bind time
    };
    std::vector<Binding> bindings_;
};

}  // namespace bw
