#pragma once
#include "platform/render/Mesh.h"

namespace bw {

// Outcome of a slice. When the plane misses the mesh or only touches it, `cut` is false and both pieces
// are null. The pieces are new meshes owned by the caller.
struct SliceResult {
    bool cut = false;
    MeshPtr upper;  // the side the plane normal points to
    MeshPtr lower;

    explicit operator bool() const { return cut; }
};

}  // namespace bw
