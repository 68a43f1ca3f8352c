#pragma once
#include <memory>

#include "platform/render/Mesh.h"

namespace bw {

// A closed cube of eight shared corners centred on the origin, outward-facing triangles: the smallest
// watertight mesh, for colliders and cuts.
inline MeshPtr WeldedCube(float side = 1.0f) {
    auto mesh = std::make_shared<Mesh>();
    const float h = side * 0.5f;
    for (int i = 0; i < 8; ++i) mesh->positions.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
    mesh->subMeshes.push_back(
        {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

}  // namespace bw
