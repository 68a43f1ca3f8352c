#pragma once
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace bw {

// Outcome of a slice. When the plane misses the mesh or only touches it, `cut` is false ("nothing cut") and
// both pieces are null. The pieces are new meshes owned by the caller, in the source mesh's space.
struct SliceResult {
    bool cut = false;
    MeshPtr upper;  // the side the plane normal points to
    MeshPtr lower;

    explicit operator bool() const { return cut; }
};

// One chunk of a shattered mesh, in the source mesh's space.
struct Shard {
    MeshPtr mesh;
    glm::vec3 center{0.0f};  // centre of the chunk's bounds
};

// One cell of a diced mesh, in the source mesh's space.
struct DiceCell {
    int column = 0;  // counted along +x from the mesh's lowest x
    int row = 0;     // counted along +z from the mesh's lowest z
    MeshPtr mesh;
};

}  // namespace bw
