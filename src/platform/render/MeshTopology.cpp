#include "platform/render/MeshTopology.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace bw {
namespace {

uint64_t EdgeKey(uint32_t from, uint32_t to) { return (static_cast<uint64_t>(from) << 32) | to; }

std::string EdgeText(uint64_t key) { return std::to_string(key >> 32) + "-" + std::to_string(key & 0xFFFFFFFFu); }

// A triangle by its sub-mesh and its first index there.
struct Corner {
    size_t sub;
    size_t first;
};

using EdgeUses = std::unordered_map<uint64_t, std::vector<Corner>>;

uint64_t UndirectedKey(uint32_t a, uint32_t b) { return a < b ? EdgeKey(a, b) : EdgeKey(b, a); }

EdgeUses CollectEdgeUses(const Mesh& mesh) {
    EdgeUses uses;
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const auto& sub = mesh.subMeshes[s];
        for (size_t i = 0; i + 2 < sub.size(); i += 3)
            for (int e = 0; e < 3; ++e) uses[UndirectedKey(sub[i + e], sub[i + (e + 1) % 3])].push_back({s, i});
    }
    return uses;
}

// The triangle rotated so that it starts with `from`; its corners then read from, next, third.
std::array<uint32_t, 3> StartingAt(const Mesh& mesh, Corner c, uint32_t from) {
    const auto& sub = mesh.subMeshes[c.sub];
    for (int r = 0; r < 3; ++r)
        if (sub[c.first + r] == from) return {sub[c.first + r], sub[c.first + (r + 1) % 3], sub[c.first + (r + 2) % 3]};
    return {from, from, from};
}

glm::vec3 FaceNormal(const Mesh& mesh, const std::array<uint32_t, 3>& t) {
    const auto& p = mesh.positions;
    return glm::cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]]);
}

// Replaces triangles (u, v, a) and (v, u, b) of one sheet by (a, u, b) and (a, b, v).
bool FlipSheet(Mesh& mesh, EdgeUses& uses, Corner forward, Corner backward, uint32_t u, uint32_t v) {
    uint32_t a = StartingAt(mesh, forward, u)[2];
    uint32_t b = StartingAt(mesh, backward, v)[2];
    if (a == b || uses.count(UndirectedKey(a, b))) return false;
    auto write = [&](Corner c, std::array<uint32_t, 3> t) {
        for (int i = 0; i < 3; ++i) mesh.subMeshes[c.sub][c.first + i] = t[i];
    };
    write(forward, {a, u, b});
    write(backward, {a, b, v});
    uses[UndirectedKey(a, b)];  // taken now: a second flip may not use it too
    return true;
}

bool UnpinchEdge(Mesh& mesh, EdgeUses& uses, uint64_t key, const std::vector<Corner>& corners) {
    const auto u = static_cast<uint32_t>(key >> 32), v = static_cast<uint32_t>(key & 0xFFFFFFFFu);
    std::vector<Corner> forward, backward;
    for (const Corner& c : corners) {
        auto t = StartingAt(mesh, c, u);
        if (t[1] == v)
            forward.push_back(c);
        else if (t[2] == v)
            backward.push_back(c);
        else
            return false;  // changed by an earlier mend
    }
    if (forward.size() != 2 || backward.size() != 2) return false;
    // Each sheet pairs a forward triangle with the backward one that faces most nearly its way.
    glm::vec3 n0 = glm::normalize(FaceNormal(mesh, StartingAt(mesh, forward[0], u)));
    auto alignment = [&](Corner c) { return glm::dot(n0, glm::normalize(FaceNormal(mesh, StartingAt(mesh, c, v)))); };
    if (alignment(backward[1]) > alignment(backward[0])) std::swap(backward[0], backward[1]);
    // Flipping one sheet leaves the edge to the other alone.
    return FlipSheet(mesh, uses, forward[0], backward[0], u, v) || FlipSheet(mesh, uses, forward[1], backward[1], u, v);
}

}  // namespace

size_t UnpinchEdges(Mesh& mesh) {
    EdgeUses uses = CollectEdgeUses(mesh);
    std::vector<std::pair<uint64_t, std::vector<Corner>>> pinched;
    for (const auto& [key, corners] : uses)
        if (corners.size() == 4) pinched.emplace_back(key, corners);
    size_t mended = 0;
    for (const auto& [key, corners] : pinched) mended += UnpinchEdge(mesh, uses, key, corners) ? 1 : 0;
    if (mended > 0) mesh.MarkChanged();
    return mended;
}

std::string ClosedSurfaceFault(const Mesh& mesh) {
    std::unordered_map<uint64_t, int> directed;
    directed.reserve(mesh.TriangleCount() * 3);
    for (const auto& sub : mesh.subMeshes) {
        if (sub.size() % 3 != 0) return "index count not a multiple of 3";
        for (size_t i = 0; i < sub.size(); i += 3) {
            for (int e = 0; e < 3; ++e) {
                uint32_t a = sub[i + e], b = sub[i + (e + 1) % 3];
                if (a >= mesh.positions.size() || b >= mesh.positions.size()) return "index out of range";
                if (a == b) return "degenerate triangle " + std::to_string(i / 3);
                ++directed[EdgeKey(a, b)];
            }
        }
    }
    for (const auto& [key, count] : directed) {
        auto reverse =
            directed.find(EdgeKey(static_cast<uint32_t>(key & 0xFFFFFFFFu), static_cast<uint32_t>(key >> 32)));
        int reverseCount = reverse == directed.end() ? 0 : reverse->second;
        if (count != 1 || reverseCount != 1)
            return "edge " + EdgeText(key) + " used " + std::to_string(count) + " times, reverse " +
                   std::to_string(reverseCount);
    }
    return {};
}

}  // namespace bw
