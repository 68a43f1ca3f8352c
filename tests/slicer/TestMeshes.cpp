/*
 * Builds closed test solids and measures triangle meshes. Cube, UShape and Frame are outlines
 * handed to Prism, which, like GridCube, lays flat faces through AddFace; Torus shares its
 * vertices instead. Each vertex takes its uv and colour from AttributeAt. Winding carries the
 * meaning throughout: corners run counter-clockwise seen from outside, which gives outward
 * normals, a positive Volume and edges that pair up in WatertightFault.
 */
#include "TestMeshes.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

namespace bw::test {
namespace {

// Adds to all four arrays together, so that one index fits them all.
void AddVertex(Mesh& mesh, const glm::vec3& p, const glm::vec3& n) {
    Attributes a = AttributeAt(p);
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(a.uv);
    mesh.colors.push_back(a.color);
}

// Fan of a convex polygon, one vertex set per face.
void AddFace(Mesh& mesh, size_t subMesh, const std::vector<glm::vec3>& corners) {
    // Only the first three corners set the normal, so they must not lie on one line. By the
    // right-hand rule (0,0,0), (1,0,0), (1,1,0) gives (0,0,1).
    glm::vec3 n = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    // Taken before the corners are added, so it is the index of the first of them.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    for (const auto& c : corners) AddVertex(mesh, c, n);
    if (mesh.subMeshes.size() <= subMesh) mesh.subMeshes.resize(subMesh + 1);
    // Four corners give (base, base+1, base+2) and (base, base+2, base+3). A fan from one corner
    // covers the polygon properly only if it is convex.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.subMeshes[subMesh].insert(mesh.subMeshes[subMesh].end(), {base, base + i, base + i + 1});
    }
}

}  // namespace

// Point (1, 1, 1) gives uv (0.75, 0.375) and colour (0.6, 0.6, 0.6, 1). Being linear, the value
// halfway along an edge is the mean of the values at its ends.
Attributes AttributeAt(const glm::vec3& p) {
    return {glm::vec2(0.25f * p.x + 0.5f, 0.5f * p.y - 0.125f * p.z),
            glm::vec4(0.5f + 0.1f * p.x, 0.5f + 0.1f * p.y, 0.5f + 0.1f * p.z, 1.0f)};
}

Mesh Prism(const std::vector<glm::vec2>& outline, const std::vector<std::vector<int>>& rings,
           const std::vector<std::vector<int>>& faces, float zMin, float zMax) {
    Mesh mesh;
    mesh.name = "prism";
    mesh.subMeshes.resize(3);
    auto at = [&](int i, float z) { return glm::vec3(outline[i], z); };
    for (const auto& ring : rings) {
        for (size_t k = 0; k < ring.size(); ++k) {
            int a = ring[k], b = ring[(k + 1) % ring.size()];
            // This order turns the wall away from the ring's left side. For the cube's edge from
            // (-1,-1) to (1,-1) the normal comes out as -y, which is outward; the modulo adds the
            // wall from the last point back to the first.
            AddFace(mesh, 0, {at(a, zMin), at(b, zMin), at(b, zMax), at(a, zMax)});
        }
    }
    for (const auto& face : faces) {
        std::vector<glm::vec3> bottom, top;
        // Walked backwards so that the bottom faces -z, while the top keeps the counter-clockwise
        // order and faces +z.
        for (auto it = face.rbegin(); it != face.rend(); ++it) bottom.push_back(at(*it, zMin));
        for (int i : face) top.push_back(at(i, zMax));
        AddFace(mesh, 1, bottom);
        AddFace(mesh, 2, top);
    }
    return mesh;
}

Mesh Cube() { return Prism({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{0, 1, 2, 3}}, {{0, 1, 2, 3}}, -1, 1); }

Mesh GridCube(int n) {
    Mesh mesh;
    mesh.name = "grid cube";
    mesh.subMeshes.resize(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f), u(0.0f), v(0.0f);
            normal[axis] = sign;
            u[(axis + 1) % 3] = 1.0f;
            // With v = normal x u, u x v is the normal again for either sign, so the same corner
            // order winds outward on all six sides.
            v = glm::cross(normal, u);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    auto corner = [&](int a, int b) {
                        // Maps 0..n to -1..1: n = 2 gives -1, 0, 1. A grid line falls on 0 only
                        // for an even n; n = 3 gives -1, -1/3, 1/3, 1.
                        return normal + u * (-1.0f + 2.0f * a / n) + v * (-1.0f + 2.0f * b / n);
                    };
                    AddFace(mesh, 0, {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)});
                }
            }
        }
    }
    return mesh;
}

Mesh UShape() {
    std::vector<glm::vec2> outline{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The outline is not convex, so it is covered by three quads that meet along 0-5 and 1-4. They
    // use outline corners only; splitting into plain rectangles would need a new point such as (0,
    // 1) within a side, and the edges there would no longer pair up.
    return Prism(outline, {{0, 1, 2, 3, 4, 5, 6, 7}}, {{0, 5, 6, 7}, {0, 1, 4, 5}, {1, 2, 3, 4}}, 0, 1);
}

Mesh Frame() {
    std::vector<glm::vec2> outline{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The inner ring runs clockwise, which turns its walls into the hole. Four trapezoids join the
    // inner and outer corners, for a volume of 16 - 4 = 12.
    return Prism(outline, {{0, 1, 2, 3}, {7, 6, 5, 4}}, {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}, 0,
                 1);
}

Mesh Torus(float major, float minor, int majorSegments, int minorSegments) {
    Mesh mesh;
    mesh.name = "torus";
    mesh.subMeshes.resize(1);
    const float tau = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < majorSegments; ++i) {
        for (int j = 0; j < minorSegments; ++j) {
            float a = tau * i / majorSegments, b = tau * j / minorSegments;
            glm::vec3 around(std::cos(a), std::sin(a), 0.0f);
            // A unit vector, since around lies in the xy plane. With major 2 and minor 0.5, the
            // point at a = b = 0 is (2.5, 0, 0).
            glm::vec3 n = around * std::cos(b) + glm::vec3(0, 0, std::sin(b));
            AddVertex(mesh, around * major + n * minor, n);
        }
    }
    // Vertices were added ring by ring, hence i * minorSegments + j. The modulo leads the last
    // segment back to the first, closing the surface without doubled vertices.
    auto id = [&](int i, int j) {
        return static_cast<uint32_t>((i % majorSegments) * minorSegments + j % minorSegments);
    };
    for (int i = 0; i < majorSegments; ++i) {
        for (int j = 0; j < minorSegments; ++j) {
            mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {id(i, j), id(i + 1, j), id(i + 1, j + 1)});
            mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {id(i, j), id(i + 1, j + 1), id(i, j + 1)});
        }
    }
    return mesh;
}

double Volume(const Mesh& mesh) {
    double volume = 0.0;
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            glm::dvec3 a(mesh.positions[indices[i]]), b(mesh.positions[indices[i + 1]]),
                c(mesh.positions[indices[i + 2]]);
            // Signed volume of the tetrahedron from the origin to the triangle; parts outside the
            // solid cancel out, which needs a closed mesh. Doubles keep the rounding of that
            // cancelling small.
            volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
    }
    return volume;
}

double Area(const Mesh& mesh, size_t subMesh) {
    double area = 0.0;
    // Throws for a sub-mesh that does not exist. The area itself is the same for either winding.
    const auto& indices = mesh.subMeshes.at(subMesh);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::dvec3 a(mesh.positions[indices[i]]), b(mesh.positions[indices[i + 1]]), c(mesh.positions[indices[i + 2]]);
        area += 0.5 * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

std::string WatertightFault(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, int> ids;
    auto weld = [&](uint32_t v) {
        const glm::vec3& p = mesh.positions[v];
        // The size is read before the insertion, so a new position gets the next free number and a
        // known one keeps its own. Positions must be exactly equal to weld, and the numbers in the
        // fault text are these, not vertex indices.
        return ids.emplace(std::make_tuple(p.x, p.y, p.z), static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> directed;
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            int t[3] = {weld(indices[i]), weld(indices[i + 1]), weld(indices[i + 2])};
            for (int k = 0; k < 3; ++k) ++directed[{t[k], t[(k + 1) % 3]}];
        }
    }
    for (const auto& [edge, count] : directed) {
        auto back = directed.find({edge.second, edge.first});
        int reverse = back == directed.end() ? 0 : back->second;
        if (edge.first == edge.second) return "a triangle has two corners at one point";
        // A lone triangle fails at its first edge: "edge 0-1 used 1 times forward and 0 back". A
        // count above one means that faces overlap or are wound against each other.
        if (count != 1 || reverse != 1) {
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " used " +
                   std::to_string(count) + " times forward and " + std::to_string(reverse) + " back";
        }
    }
    return {};
}

bool IsConvex(const Mesh& mesh, float tolerance) {
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            glm::vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
                      c = mesh.positions[indices[i + 2]];
            glm::vec3 n = glm::cross(b - a, c - a);
            // The length is twice the triangle's area; a sliver this thin has no dependable
            // normal, so it is passed over.
            if (glm::length(n) < 1e-6f) continue;
            n = glm::normalize(n);
            for (const auto& p : mesh.positions) {
                // The distance of p in front of the face's plane, so tolerance is a length in mesh
                // units.
                if (glm::dot(p - a, n) > tolerance) return false;
            }
        }
    }
    return true;
}

}  // namespace bw::test
