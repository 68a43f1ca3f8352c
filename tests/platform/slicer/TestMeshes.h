#pragma once
// Closed solids for the slicer's tests and benchmarks, header-only so both can use them. Uvs and colours are
// linear in the position (AttributeAt), so any interpolation can be checked exactly.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw::test {

struct Attributes {
    glm::vec2 uv;
    glm::vec4 color;
};

inline Attributes AttributeAt(const glm::vec3& p) {
    return {glm::vec2(0.25f * p.x + 0.5f, 0.5f * p.y - 0.125f * p.z),
            glm::vec4(0.5f + 0.1f * p.x, 0.5f + 0.1f * p.y, 0.5f + 0.1f * p.z, 1.0f)};
}

inline void AddVertex(Mesh& mesh, const glm::vec3& p, const glm::vec3& n) {
    Attributes a = AttributeAt(p);
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(a.uv);
    mesh.colors.push_back(a.color);
}

// Fan of a convex polygon with its own vertices (a uv seam along every edge).
inline void AddFace(Mesh& mesh, size_t subMesh, const std::vector<glm::vec3>& corners) {
    glm::vec3 n = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    auto base = static_cast<uint32_t>(mesh.positions.size());
    for (const auto& c : corners) AddVertex(mesh, c, n);
    if (mesh.subMeshes.size() <= subMesh) mesh.subMeshes.resize(subMesh + 1);
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.subMeshes[subMesh].insert(mesh.subMeshes[subMesh].end(), {base, base + i, base + i + 1});
    }
}

// Prism of a 2D outline between zMin and zMax. `rings` go round the solid with the inside on their left
// (outer rings counter-clockwise, holes clockwise); `faces` are convex counter-clockwise polygons covering
// the outline. Sub-mesh slots: sides 0, bottom 1, top 2.
inline Mesh Prism(const std::vector<glm::vec2>& outline, const std::vector<std::vector<int>>& rings,
                  const std::vector<std::vector<int>>& faces, float zMin, float zMax) {
    Mesh mesh;
    mesh.name = "prism";
    mesh.subMeshes.resize(3);
    auto at = [&](int i, float z) { return glm::vec3(outline[i], z); };
    for (const auto& ring : rings) {
        for (size_t k = 0; k < ring.size(); ++k) {
            int a = ring[k], b = ring[(k + 1) % ring.size()];
            AddFace(mesh, 0, {at(a, zMin), at(b, zMin), at(b, zMax), at(a, zMax)});
        }
    }
    for (const auto& face : faces) {
        std::vector<glm::vec3> bottom, top;
        for (auto it = face.rbegin(); it != face.rend(); ++it) bottom.push_back(at(*it, zMin));
        for (int i : face) top.push_back(at(i, zMax));
        AddFace(mesh, 1, bottom);
        AddFace(mesh, 2, top);
    }
    return mesh;
}

// [-1, 1]^3.
inline Mesh Cube() { return Prism({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{0, 1, 2, 3}}, {{0, 1, 2, 3}}, -1, 1); }

// [-1, 1]^3 with every face split into n x n squares: for even n, vertices and edges lie on x, y, z = 0.
inline Mesh GridCube(int n) {
    Mesh mesh;
    mesh.name = "grid cube";
    mesh.subMeshes.resize(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f), u(0.0f);
            normal[axis] = sign;
            u[(axis + 1) % 3] = 1.0f;
            glm::vec3 v = glm::cross(normal, u);
            auto corner = [&](int a, int b) {
                return normal + u * (-1.0f + 2.0f * a / n) + v * (-1.0f + 2.0f * b / n);
            };
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    AddFace(mesh, 0, {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)});
                }
            }
        }
    }
    return mesh;
}

// A 3 x 3 x 1 U: arms x in [0, 1] and [2, 3] for y in [1, 3], joined by the bar y in [0, 1].
inline Mesh UShape() {
    std::vector<glm::vec2> outline{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    return Prism(outline, {{0, 1, 2, 3, 4, 5, 6, 7}}, {{0, 5, 6, 7}, {0, 1, 4, 5}, {1, 2, 3, 4}}, 0, 1);
}

// A 4 x 4 square frame around a 2 x 2 hole, z in [0, 1].
inline Mesh Frame() {
    std::vector<glm::vec2> outline{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    return Prism(outline, {{0, 1, 2, 3}, {7, 6, 5, 4}}, {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}, 0, 1);
}

// Around the z axis with shared (smooth) vertices; for even minorSegments the rings at minor angles 0 and pi
// lie in z = 0, so a cut there runs along edges.
inline Mesh Torus(float major, float minor, int majorSegments, int minorSegments) {
    Mesh mesh;
    mesh.name = "torus";
    mesh.subMeshes.resize(1);
    const float tau = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < majorSegments; ++i) {
        for (int j = 0; j < minorSegments; ++j) {
            float a = tau * i / majorSegments, b = tau * j / minorSegments;
            glm::vec3 around(std::cos(a), std::sin(a), 0.0f);
            glm::vec3 n = around * std::cos(b) + glm::vec3(0, 0, std::sin(b));
            glm::vec3 p = around * major + n * minor;
            p.z = j * 2 == minorSegments ? 0.0f : p.z;  // exactly in the plane, not -8.7e-8
            AddVertex(mesh, p, n);
        }
    }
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

// Unit sphere of 20 * 4^subdivisions triangles with shared (smooth) vertices.
inline Mesh Icosphere(int subdivisions) {
    Mesh mesh;
    mesh.name = "icosphere";
    const float t = std::numbers::phi_v<float>;
    std::vector<glm::vec3> corners{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (const auto& c : corners) mesh.positions.push_back(glm::normalize(c));
    std::vector<uint32_t> faces{0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            auto [it, added] = middles.try_emplace({std::min(a, b), std::max(a, b)}, 0u);
            if (added) {
                it->second = static_cast<uint32_t>(mesh.positions.size());
                mesh.positions.push_back(glm::normalize(mesh.positions[a] + mesh.positions[b]));
            }
            return it->second;
        };
        std::vector<uint32_t> finer;
        for (size_t i = 0; i < faces.size(); i += 3) {
            uint32_t a = faces[i], b = faces[i + 1], c = faces[i + 2];
            uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces.swap(finer);
    }
    for (const auto& p : mesh.positions) {
        Attributes a = AttributeAt(p);
        mesh.normals.push_back(p);
        mesh.uvs.push_back(a.uv);
        mesh.colors.push_back(a.color);
    }
    mesh.subMeshes.push_back(std::move(faces));
    return mesh;
}

// A toy-like lumpy blob: an icosphere pushed in and out, so most cuts meet a non-convex outline, some
// several.
inline Mesh Blob(int subdivisions) {
    Mesh mesh = Icosphere(subdivisions);
    mesh.name = "blob";
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::vec3 p = mesh.positions[i];
        float lump = 1.0f + 0.35f * std::sin(3.0f * p.x + 1.0f) * std::cos(2.5f * p.y) + 0.25f * std::sin(4.0f * p.z);
        mesh.positions[i] = p * glm::vec3(1.0f, 1.4f, 0.8f) * lump;
        Attributes a = AttributeAt(mesh.positions[i]);
        mesh.uvs[i] = a.uv;
        mesh.colors[i] = a.color;
    }
    mesh.RecalculateNormals();
    return mesh;
}

// Signed volume by the divergence theorem; positive for outward-facing closed meshes.
inline double Volume(const Mesh& mesh) {
    double volume = 0.0;
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            glm::dvec3 a(mesh.positions[indices[i]]), b(mesh.positions[indices[i + 1]]),
                c(mesh.positions[indices[i + 2]]);
            volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
    }
    return volume;
}

inline float LongestEdge(const Mesh& mesh, size_t subMesh) {
    float longest = 0.0f;
    const auto& indices = mesh.subMeshes.at(subMesh);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k)
            longest = std::max(longest,
                               glm::distance(mesh.positions[indices[i + k]], mesh.positions[indices[i + (k + 1) % 3]]));
    }
    return longest;
}

inline double Area(const Mesh& mesh, size_t subMesh) {
    double area = 0.0;
    const auto& indices = mesh.subMeshes.at(subMesh);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::dvec3 a(mesh.positions[indices[i]]), b(mesh.positions[indices[i + 1]]), c(mesh.positions[indices[i + 2]]);
        area += 0.5 * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

// Empty when, after welding equal positions, every edge is used once in each direction (closed and
// consistently wound); otherwise a description of the first fault.
inline std::string WatertightFault(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, int> ids;
    auto weld = [&](uint32_t v) {
        const glm::vec3& p = mesh.positions[v];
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
        if (edge.first == edge.second) return "a triangle has two corners at one point";
        auto back = directed.find({edge.second, edge.first});
        int reverse = back == directed.end() ? 0 : back->second;
        if (count != 1 || reverse != 1) {
            return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " used " +
                   std::to_string(count) + " times forward and " + std::to_string(reverse) + " back";
        }
    }
    return {};
}

// Every vertex lies behind (or within tolerance of) the plane of every face. Slivers are left out: with
// float corners their planes tilt by the rounding over their height.
inline bool IsConvex(const Mesh& mesh, double tolerance) {
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            glm::dvec3 a(mesh.positions[indices[i]]), b(mesh.positions[indices[i + 1]]),
                c(mesh.positions[indices[i + 2]]);
            glm::dvec3 n = glm::cross(b - a, c - a);
            double longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
            if (glm::length(n) < 1e-3 * longest) continue;
            n = glm::normalize(n);
            for (const auto& p : mesh.positions) {
                if (glm::dot(glm::dvec3(p) - a, n) > tolerance) return false;
            }
        }
    }
    return true;
}

}  // namespace bw::test
