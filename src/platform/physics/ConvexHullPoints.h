#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw {

// Every contact query walks all hull points, so the hull of a detailed mesh keeps only the vertices that are
// extreme along a fixed spread of directions: at most this many, close to the full hull of a small piece.
constexpr int kMaxHullPoints = 48;

// The points a convex collider of these vertices keeps: all of them up to kMaxHullPoints, else the extreme
// ones (along each direction the first of equally extreme vertices).
std::vector<glm::vec3> HullPoints(const std::vector<glm::vec3>& vertices);

// HullPoints of the mesh's own vertices, worked out now (on any thread) and kept for the mesh as it is, so
// that a collider made of it later costs little.
void RememberHullPoints(const MeshPtr& mesh);
// What RememberHullPoints kept for this mesh while it has not changed; none otherwise.
std::optional<std::vector<glm::vec3>> RememberedHullPoints(const Mesh& mesh);

}  // namespace bw
