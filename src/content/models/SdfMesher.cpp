#include "content/models/SdfMesher.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace bw {
namespace {

// Cube corners are numbered by bits: x = 1, y = 2, z = 4. Six tetrahedra around the diagonal 0-7 split
// every cube the same way, so neighbouring cubes agree on the triangles of their shared faces.
using Tet = std::array<int, 4>;

glm::ivec3 CornerOffset(int corner) { return glm::ivec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1); }

int Orientation(const Tet& t) {
    glm::vec3 a(CornerOffset(t[0])), b(CornerOffset(t[1])), c(CornerOffset(t[2])), d(CornerOffset(t[3]));
    return glm::dot(b - a, glm::cross(c - a, d - a)) > 0.0f ? 1 : -1;
}

std::array<Tet, 6> PositiveTets() {
    const std::array<std::array<int, 3>, 6> axisOrders = {
        {{1, 2, 4}, {1, 4, 2}, {2, 1, 4}, {2, 4, 1}, {4, 1, 2}, {4, 2, 1}}};
    std::array<Tet, 6> tets{};
    for (size_t i = 0; i < axisOrders.size(); ++i) {
        const auto& o = axisOrders[i];
        Tet t = {0, o[0], o[0] | o[1], 7};
        if (Orientation(t) < 0) std::swap(t[2], t[3]);
        tets[i] = t;
    }
    return tets;
}

bool IsEvenPermutation(const std::array<int, 4>& order) {
    int inversions = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) inversions += order[i] > order[j];
    return inversions % 2 == 0;
}

// Positions 0..3 of a tetrahedron reordered as `first` ones then the rest, with even parity, so that the
// reordered tetrahedron keeps its positive orientation.
std::array<int, 4> OrderWithLeading(unsigned leadingMask) {
    std::array<int, 4> order{};
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (leadingMask & (1u << i)) order[n++] = i;
    for (int i = 0; i < 4; ++i)
        if (!(leadingMask & (1u << i))) order[n++] = i;
    if (!IsEvenPermutation(order)) std::swap(order[2], order[3]);
    return order;
}

// Triangles of one tetrahedron by its inside mask, as pairs of tetrahedron positions (one edge per vertex).
struct TetCase {
    int triangleCount = 0;
    std::array<std::array<std::pair<int, int>, 3>, 2> triangles{};
};

std::array<TetCase, 16> BuildCases() {
    std::array<TetCase, 16> cases{};
    for (unsigned mask = 1; mask < 15; ++mask) {
        TetCase& c = cases[mask];
        int inside = std::popcount(mask);
        if (inside == 1 || inside == 3) {
            // The lone corner: a triangle around it, facing away from it when it is inside.
            unsigned lone = inside == 1 ? mask : (~mask & 15u);
            auto o = OrderWithLeading(lone);
            c.triangleCount = 1;
            c.triangles[0] = {{{o[0], o[1]}, {o[0], o[2]}, {o[0], o[3]}}};
            if (inside == 3) std::swap(c.triangles[0][1], c.triangles[0][2]);
        } else {
            auto o = OrderWithLeading(mask);  // o[0], o[1] inside; o[2], o[3] outside
            std::pair<int, int> ik{o[0], o[2]}, il{o[0], o[3]}, jl{o[1], o[3]}, jk{o[1], o[2]};
            c.triangleCount = 2;
            c.triangles[0] = {{ik, il, jl}};
            c.triangles[1] = {{ik, jl, jk}};
        }
    }
    return cases;
}

const std::array<Tet, 6> kTets = PositiveTets();
const std::array<TetCase, 16> kCases = BuildCases();

// Vertex indices of the lattice edges crossed so far, for two layers of nodes at a time. An edge is keyed
// by its lower node and its direction (the corner bits it adds, 1..7).
class EdgeVertexCache {
public:
    EdgeVertexCache(int nx, int ny) : nx_(nx), layers_{Layer(nx, ny), Layer(nx, ny)} {}

    uint32_t& At(glm::ivec3 node, int direction, int currentZ) {
        auto& layer = layers_[node.z == currentZ ? front_ : 1 - front_];
        return layer[(static_cast<size_t>(node.y) * nx_ + node.x) * 7 + (direction - 1)];
    }
    // Moves on by one layer: the upper layer becomes the lower one.
    void Advance() {
        std::fill(layers_[front_].begin(), layers_[front_].end(), kNone);
        front_ = 1 - front_;
    }
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

private:
    static std::vector<uint32_t> Layer(int nx, int ny) {
        return std::vector<uint32_t>(static_cast<size_t>(nx) * ny * 7, kNone);
    }
    int nx_;
    std::array<std::vector<uint32_t>, 2> layers_;
    int front_ = 0;
};

}  // namespace

Mesh PolygoniseGrid(const SdfGrid& grid) {
    Mesh mesh;
    mesh.subMeshes.resize(1);
    auto& indices = mesh.subMeshes[0];
    const glm::ivec3 n = grid.NodeCount();
    EdgeVertexCache cache(n.x, n.y);

    auto edgeVertex = [&](glm::ivec3 cell, int cornerA, int cornerB) {
        int lo = (cornerA & cornerB) == cornerA ? cornerA : cornerB;
        int hi = lo == cornerA ? cornerB : cornerA;
        glm::ivec3 a = cell + CornerOffset(lo);
        glm::ivec3 b = cell + CornerOffset(hi);
        uint32_t& slot = cache.At(a, hi ^ lo, cell.z);
        if (slot == EdgeVertexCache::kNone) {
            float va = grid.Value(a.x, a.y, a.z);
            float vb = grid.Value(b.x, b.y, b.z);
            float t = va / (va - vb);
            glm::vec3 pa = grid.NodePosition(a.x, a.y, a.z);
            glm::vec3 pb = grid.NodePosition(b.x, b.y, b.z);
            slot = static_cast<uint32_t>(mesh.positions.size());
            mesh.positions.push_back(pa + (pb - pa) * t);
        }
        return slot;
    };

    for (int z = 0; z + 1 < n.z; ++z) {
        for (int y = 0; y + 1 < n.y; ++y)
            for (int x = 0; x + 1 < n.x; ++x) {
                glm::ivec3 cell(x, y, z);
                std::array<float, 8> v{};
                unsigned inside = 0;
                for (int c = 0; c < 8; ++c) {
                    glm::ivec3 p = cell + CornerOffset(c);
                    v[c] = grid.Value(p.x, p.y, p.z);
                    inside |= (v[c] < 0.0f ? 1u : 0u) << c;
                }
                if (inside == 0 || inside == 255) continue;
                for (const Tet& tet : kTets) {
                    unsigned mask = 0;
                    for (int i = 0; i < 4; ++i) mask |= ((inside >> tet[i]) & 1u) << i;
                    const TetCase& tc = kCases[mask];
                    for (int t = 0; t < tc.triangleCount; ++t)
                        for (const auto& [from, to] : tc.triangles[t])
                            indices.push_back(edgeVertex(cell, tet[from], tet[to]));
                }
            }
        cache.Advance();
    }
    return mesh;
}

void SplitBySlot(Mesh& mesh, const Sdf& sdf, int slotCount) {
    std::vector<std::vector<uint32_t>> bySlot(static_cast<size_t>(std::max(slotCount, 1)));
    bool warned = false;
    for (const auto& sub : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            glm::vec3 centre =
                (mesh.positions[sub[i]] + mesh.positions[sub[i + 1]] + mesh.positions[sub[i + 2]]) / 3.0f;
            int slot = sdf.Evaluate(centre).slot;
            if (slot < 0 || slot >= slotCount) {
                if (!warned)
                    log::Warning("Toy shape uses material slot " + std::to_string(slot) + " of " +
                                 std::to_string(slotCount) + "; drawn with slot 0");
                warned = true;
                slot = 0;
            }
            bySlot[slot].insert(bySlot[slot].end(), sub.begin() + i, sub.begin() + i + 3);
        }
    }
    mesh.subMeshes = std::move(bySlot);
    mesh.MarkChanged();
}

}  // namespace bw
