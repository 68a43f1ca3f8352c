#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"
#include "platform/slicer/Plane.h"

namespace bw::test {

// Closed test solids with flat-shaded faces (uv seams at every edge), uvs and colours that are linear in
// the position, so any interpolation can be checked against AttributeAt.
struct Attributes {
    glm::vec2 uv;
    glm::vec4 color;
};
Attributes AttributeAt(const glm::vec3& p);

// Prism of a 2D outline between zMin and zMax. `rings` go round the solid with the inside on their left
// (outer rings counter-clockwise, holes clockwise); `faces` are convex counter-clockwise polygons covering
// the outline. Each face is its own sub-mesh slot: sides 0, bottom 1, top 2.
Mesh Prism(const std::vector<glm::vec2>& outline, const std::vector<std::vector<int>>& rings,
           const std::vector<std::vector<int>>& faces, float zMin, float zMax);
// [-1, 1]^3.
Mesh Cube();
// [-1, 1]^3 with every face split into n x n squares: vertices and edges lie on the planes x, y, z = 0.
Mesh GridCube(int n);
// A 3 x 3 x 1 U: arms x in [0, 1] and [2, 3] for y in [1, 3], joined by the bar y in [0, 1].
Mesh UShape();
// A 4 x 4 square frame around a 2 x 2 hole, z in [0, 1].
Mesh Frame();
// Around the z axis; vertices shared (smooth), rings at minor angles that include 0 and pi (z = 0).
Mesh Torus(float major, float minor, int majorSegments, int minorSegments);

// Signed volume by the divergence theorem; positive for outward-facing closed meshes.
double Volume(const Mesh& mesh);
double Area(const Mesh& mesh, size_t subMesh);
// Empty when, after welding equal positions, every edge is used once in each direction (closed and
// consistently wound); otherwise a description of the first fault.
std::string WatertightFault(const Mesh& mesh);
// Every vertex lies behind (or on) every face's plane.
bool IsConvex(const Mesh& mesh, float tolerance);

}  // namespace bw::test
