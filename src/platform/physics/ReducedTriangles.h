#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw {

// The triangles of every sub-mesh of mesh as one welded surface reduced to about maxTriangles, three
// corners each, in object space: a collision stand-in for a detailed mesh (its look is not kept, only its
// shape to within a few percent of its size). A mesh already within the budget comes back unreduced.
std::vector<glm::vec3> ReducedTriangles(const Mesh& mesh, size_t maxTriangles);

}  // namespace bw
