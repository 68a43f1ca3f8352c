#pragma once
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace bw {

// Simple meshes centred on the origin, one sub-mesh, with normals and uvs. Triangles wind so that
// cross(b - a, c - a) points out of the surface, as every mesh of the game does.
MeshPtr MakeCube(const glm::vec3& size = glm::vec3(1.0f));
// segments around the equator (>= 3), rings from pole to pole (>= 2).
MeshPtr MakeSphere(float radius = 0.5f, int segments = 32, int rings = 16);
// A closed sphere with every vertex shared, from an octahedron split `levels` times: 8·4^levels triangles.
MeshPtr MakeGeodesicSphere(float radius, int levels);
// A flat rectangle in the XZ plane facing +Y.
MeshPtr MakePlane(const glm::vec2& size = glm::vec2(10.0f));

}  // namespace bw
