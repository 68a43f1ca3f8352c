/*
 * Cuts a triangle mesh by a plane into an upper and a lower piece and, when asked, closes the
 * openings. Classify gives every vertex a side, and nothing is built unless the triangles reach
 * both sides. Begin then prepares the pieces and clears the lookups, SplitSubMesh passes clear
 * triangles straight over and sends the rest to SplitTriangle, and the edges found in the plane
 * become the segments that CapBuilder closes. These steps talk through members such as mesh_,
 * sides_ and points_, so their order in Cut matters and one slicer can make only one cut at a
 * time.
 */
#include "platform/slicer/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace bw {
namespace {

// Marks a mesh vertex that has no cut point yet in planePoints_.
constexpr uint32_t kNone = UINT32_MAX;
// The reaches are bits, so those of several triangles can be joined with OR: 1 | 2 is both.
constexpr int kReachesUpper = 1;
constexpr int kReachesLower = 2;
constexpr int kReachesBoth = kReachesUpper | kReachesLower;
// A cap slot further than this past the mesh's sub-meshes is taken for a mistake.
constexpr size_t kMaxAddedSubMeshes = 16;

// Which pieces a triangle ends up on. A triangle lying in the plane belongs to the solid behind it: one
// facing the upper side bounds the lower piece.
int TriangleReach(const int8_t* s, const Mesh& mesh, const uint32_t* v, const glm::vec3& normal) {
    // Corners on the plane do not count here: sides (0, 1, 1) reach only the upper piece, (0, 1,
    // -1) both.
    bool up = s[0] > 0 || s[1] > 0 || s[2] > 0;
    bool down = s[0] < 0 || s[1] < 0 || s[2] < 0;
    if (up || down) return (up ? kReachesUpper : 0) | (down ? kReachesLower : 0);
    const glm::vec3& a = mesh.positions[v[0]];
    glm::vec3 facing = glm::cross(mesh.positions[v[1]] - a, mesh.positions[v[2]] - a);
    // A triangle without area has a zero cross product, so it falls to the lower piece.
    return glm::dot(facing, normal) >= 0.0f ? kReachesLower : kReachesUpper;
}

// The side lookup is a parameter so that Cut can read the stored sides while Cuts computes them as
// it goes. The scan stops at the first point where both pieces are known to be reached.
template <typename SideFn>
int MeshReach(const Mesh& mesh, const glm::vec3& normal, SideFn sideOf) {
    int reach = 0;
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < indices.size() && reach != kReachesBoth; i += 3) {
            const uint32_t* v = &indices[i];
            int8_t s[3] = {sideOf(v[0]), sideOf(v[1]), sideOf(v[2])};
            reach |= TriangleReach(s, mesh, v, normal);
        }
    }
    return reach;
}

}  // namespace

SliceResult MeshSlicer::Slice(const Mesh& mesh, const Plane& plane, const SliceSettings& settings,
                              std::span<const Plane> laterCuts) {
    if (!Validate(mesh)) return {};
    // Kept in a member for CloseCuts and dropped after the cut, so the planes do not carry over
    // into the next one.
    laterCuts_.assign(laterCuts.begin(), laterCuts.end());
    SliceResult result = Cut(mesh, plane, settings);
    laterCuts_.clear();
    return result;
}

// Does not check the mesh itself: the indices must have passed Validate, as Classify's results are
// read by index without a bounds check. An empty result means that the plane was unusable or left
// the mesh on one side.
SliceResult MeshSlicer::Cut(const Mesh& mesh, const Plane& plane, const SliceSettings& settings) {
    if (!plane.IsValid()) {
        log::Error("MeshSlicer: plane with a zero or non-finite normal; '" + mesh.name + "' not cut");
        return {};
    }
    Classify(mesh, plane, std::max(settings.epsilon, 0.0f));
    // Decided from triangles, not vertices, so a stray vertex that no triangle uses cannot cause a
    // cut. This comes before Begin, so no piece is started for nothing.
    if (MeshReach(mesh, plane.normal, [this](uint32_t v) { return sides_[v]; }) != kReachesBoth) return {};

    // Borrowed for the helpers during this call only; it is reset below so that no pointer to the
    // caller's mesh remains.
    mesh_ = &mesh;
    plane_ = plane;
    weld_ = settings.weld;
    collectSegments_ = settings.capCut;
    Begin(mesh);
    for (size_t sub = 0; sub < mesh.subMeshes.size(); ++sub) SplitSubMesh(sub);
    if (settings.capCut) CloseCuts(settings);
    mesh_ = nullptr;
    return {true, pieces_[kUpper].Release(), pieces_[kLower].Release()};
}

// Makes the same decision as Slice for the same mesh, plane and epsilon, but computes sides on
// demand and leaves the stored distances and sides alone.
bool MeshSlicer::Cuts(const Mesh& mesh, const Plane& plane, float epsilon) {
    if (!plane.IsValid() || !Validate(mesh)) return false;
    epsilon = std::max(epsilon, 0.0f);
    auto sideOf = [&](uint32_t v) { return SideOf(plane.SignedDistance(mesh.positions[v]), epsilon); };
    return MeshReach(mesh, plane.normal, sideOf) == kReachesBoth;
}

bool MeshSlicer::Validate(const Mesh& mesh) {
    const size_t count = mesh.positions.size();
    // An empty array means that the mesh lacks that attribute, which is allowed; any other length
    // must match the positions.
    auto mismatched = [count](size_t size) { return size != 0 && size != count; };
    if (mismatched(mesh.normals.size()) || mismatched(mesh.uvs.size()) || mismatched(mesh.colors.size())) {
        log::Error("MeshSlicer: '" + mesh.name + "' has vertex arrays of different lengths; not cut");
        return false;
    }
    for (const auto& indices : mesh.subMeshes) {
        // Only a warning, since the triangle loops stop at the last complete triple. The index
        // check below still covers the leftover indices.
        if (indices.size() % 3 != 0) {
            log::Warning("MeshSlicer: '" + mesh.name + "' has a sub-mesh with a partial triangle; it is ignored");
        }
        for (uint32_t index : indices) {
            if (index >= count) {
                log::Error("MeshSlicer: '" + mesh.name + "' has index " + std::to_string(index) + " past its " +
                           std::to_string(count) + " vertices; not cut");
                return false;
            }
        }
    }
    return true;
}

// For a mesh with two sub-meshes, kNewSubMesh gives slot 2, the first one after them; any other
// setting is used as it stands, and CloseCuts bounds it.
size_t MeshSlicer::CapSlot(const Mesh& mesh, const SliceSettings& settings) {
    return settings.capSubMesh == SliceSettings::kNewSubMesh ? mesh.subMeshes.size() : settings.capSubMesh;
}

void MeshSlicer::Classify(const Mesh& mesh, const Plane& plane, float epsilon) {
    const size_t count = mesh.positions.size();
    distances_.resize(count);
    sides_.resize(count);
    counts_[0] = counts_[1] = counts_[2] = 0;
    for (size_t i = 0; i < count; ++i) {
        float d = plane.SignedDistance(mesh.positions[i]);
        int8_t side = SideOf(d, epsilon);
        distances_[i] = d;
        sides_[i] = side;
        // The third counter holds the vertices on the plane, which Begin adds to both pieces'
        // shares.
        ++counts_[side > 0 ? kUpper : (side < 0 ? kLower : 2)];
    }
}

void MeshSlicer::Begin(const Mesh& mesh) {
    // At least 1, because the index estimate below divides by it.
    const size_t vertices = std::max<size_t>(mesh.positions.size(), 1);
    const size_t indices = mesh.TriangleCount() * 3;
    // Vertices made along the cut grow with the square root of the triangle count on a smooth mesh.
    const size_t border = 64 + 4 * static_cast<size_t>(std::sqrt(static_cast<double>(mesh.TriangleCount())));
    for (int side : {kUpper, kLower}) {
        size_t share = counts_[side] + counts_[2];
        // The indices are assumed to spread like the vertices: with 1000 vertices, 600 of them in
        // this share, and 1800 triangles, border is 64 + 4 * 42 = 232, giving 832 vertices and
        // 5400 * 600 / 1000 + 696 = 3936 indices.
        pieces_[side].Begin(mesh, share + border, indices * share / vertices + 3 * border);
    }
    // Must come before SplitSubMesh, whose fast path reads the remap tables directly instead of
    // calling CopyVertex.
    pieces_[kUpper].CopyVerticesOnSide(sides_, 1);
    pieces_[kLower].CopyVerticesOnSide(sides_, -1);
    // These entries are ids into points_, so they have to be reset whenever points_ is cleared,
    // and the cached edge cuts with them.
    planePoints_.assign(mesh.positions.size(), kNone);
    edgeCuts_.Clear();
    points_.Clear();
}

// The hot loop: most triangles lie clear of the plane, and their vertices are copied already.
void MeshSlicer::SplitSubMesh(size_t subMesh) {
    const std::vector<uint32_t>& indices = mesh_->subMeshes[subMesh];
    std::vector<uint32_t>* out[2] = {&pieces_[kUpper].Piece().subMeshes[subMesh],
                                     &pieces_[kLower].Piece().subMeshes[subMesh]};
    const uint32_t* remap[2] = {pieces_[kUpper].Remap(), pieces_[kLower].Remap()};
    const int8_t* sides = sides_.data();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t* v = &indices[i];
        const int8_t s = sides[v[0]];
        // One corner on the plane is enough for the slow path, even if the triangle is not cut,
        // because its edges may lie in the plane.
        if (s == 0 || s != sides[v[1]] || s != sides[v[2]]) {
            SplitTriangle(subMesh, v);
            continue;
        }
        const int side = s > 0 ? kUpper : kLower;
        const uint32_t* map = remap[side];
        out[side]->insert(out[side]->end(), {map[v[0]], map[v[1]], map[v[2]]});
    }
}

void MeshSlicer::SplitTriangle(size_t subMesh, const uint32_t* v) {
    int8_t s[3] = {sides_[v[0]], sides_[v[1]], sides_[v[2]]};
    int reach = TriangleReach(s, *mesh_, v, plane_.normal);
    // Sides such as (0, 1, -1) or (1, 1, -1) are cut; (0, 0, 1) touches the plane and goes over
    // whole.
    if (reach == kReachesBoth) {
        CrossingTriangle(subMesh, v, s);
    } else {
        WholeTriangle(reach == kReachesUpper ? kUpper : kLower, subMesh, v, s);
    }
}

// Edges of the triangle that lie in the plane are open edges of this piece, unless a neighbour on the same
// piece shares them (the cap builder cancels those pairs).
void MeshSlicer::WholeTriangle(int side, size_t subMesh, const uint32_t* v, const int8_t* s) {
    SliceSide& piece = pieces_[side];
    piece.AddTriangle(subMesh, piece.CopyVertex(v[0]), piece.CopyVertex(v[1]), piece.CopyVertex(v[2]));
    if (!collectSegments_) return;
    for (int k = 0; k < 3; ++k) {
        int next = (k + 1) % 3;
        // A segment runs the way the triangle's own edge does. A triangle lying in the plane gives
        // all three of its edges.
        if (s[k] == 0 && s[next] == 0) AddSegment(side, PlanePoint(v[k]), PlanePoint(v[next]));
    }
}

void MeshSlicer::CrossingTriangle(size_t subMesh, const uint32_t* v, const int8_t* s) {
    // One corner on the plane: the opposite edge is cut and the triangle splits in two.
    for (int k = 0; k < 3; ++k) {
        // The triangle reaches both pieces, so with one corner on the plane the other two are on
        // opposite sides; that is why sideC is simply the other side.
        if (s[k] != 0) continue;
        uint32_t z = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
        int sideB = s[(k + 1) % 3] > 0 ? kUpper : kLower;
        int sideC = 1 - sideB;
        EdgeCut p = CutEdge(b, c);
        SliceSide& pieceB = pieces_[sideB];
        SliceSide& pieceC = pieces_[sideC];
        // The orders z, b, p and z, p, c keep the winding of the original triangle.
        pieceB.AddCutTriangle(subMesh, pieceB.CopyVertex(z), pieceB.CopyVertex(b), p.vertex[sideB]);
        pieceC.AddCutTriangle(subMesh, pieceC.CopyVertex(z), p.vertex[sideC], pieceC.CopyVertex(c));
        uint32_t zPoint = collectSegments_ ? PlanePoint(z) : 0;
        // Each piece gets the segment in the direction of its new triangle's edge, so the two run
        // opposite ways.
        AddSegment(sideB, p.point, zPoint);
        AddSegment(sideC, zPoint, p.point);
        return;
    }
    // One corner alone on its side: a triangle there, a quad on the other side.
    int k = s[0] != s[1] && s[0] != s[2] ? 0 : (s[1] != s[0] && s[1] != s[2] ? 1 : 2);
    // Going round from the lone corner keeps the winding: sides (-1, 1, -1) give k = 1, so a is
    // v[1], b is v[2] and c is v[0].
    uint32_t a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
    int lone = s[k] > 0 ? kUpper : kLower;
    int other = 1 - lone;
    EdgeCut p = CutEdge(a, b);
    EdgeCut q = CutEdge(a, c);
    SliceSide& lonePiece = pieces_[lone];
    lonePiece.AddCutTriangle(subMesh, lonePiece.CopyVertex(a), p.vertex[lone], q.vertex[lone]);
    AddQuad(other, subMesh, p, b, c, q);
    AddSegment(lone, p.point, q.point);
    AddSegment(other, q.point, p.point);
}

// Quad p, b, c, q split along its shorter diagonal, which avoids needless slivers.
void MeshSlicer::AddQuad(int side, size_t subMesh, const EdgeCut& p, uint32_t b, uint32_t c, const EdgeCut& q) {
    SliceSide& piece = pieces_[side];
    uint32_t pv = p.vertex[side], bv = piece.CopyVertex(b), cv = piece.CopyVertex(c), qv = q.vertex[side];
    const auto& positions = piece.Piece().positions;
    glm::vec3 pc = positions[cv] - positions[pv], bq = positions[qv] - positions[bv];
    // Squared lengths are enough to compare; on a tie the diagonal runs from p to c. Both splits
    // keep the order p, b, c, q.
    if (glm::dot(pc, pc) <= glm::dot(bq, bq)) {
        piece.AddCutTriangle(subMesh, pv, bv, cv);
        piece.AddCutTriangle(subMesh, pv, cv, qv);
    } else {
        piece.AddCutTriangle(subMesh, pv, bv, qv);
        piece.AddCutTriangle(subMesh, bv, cv, qv);
    }
}

MeshSlicer::EdgeCut MeshSlicer::CutEdge(uint32_t a, uint32_t b) {
    // The smaller index goes first, so edge 3-7 and edge 7-3 share one entry and, when welding,
    // neighbouring triangles get the same new vertices.
    const uint64_t key = uint64_t{std::min(a, b)} << 32 | std::max(a, b);
    if (weld_) {
        if (const EdgeCut* cached = edgeCuts_.Find(key)) return *cached;
    }
    const Mesh& mesh = *mesh_;
    const EdgeCrossing crossing = CrossEdge(mesh.positions[a], distances_[a], mesh.positions[b], distances_[b]);
    // The crossing's t counts from the end named by first, so a and b are swapped to blend the
    // attributes from that same end.
    if (crossing.first == 1) std::swap(a, b);
    const float t = crossing.t;

    CutVertex vertex;
    vertex.position = crossing.position;
    if (!mesh.normals.empty()) {
        glm::vec3 n = mesh.normals[a] + (mesh.normals[b] - mesh.normals[a]) * t;
        float length = glm::length(n);
        // Opposed normals can cancel out halfway; the normal at a then stands in, avoiding a
        // division by almost zero.
        vertex.normal = length > 1e-12f ? n / length : mesh.normals[a];
    }
    if (!mesh.uvs.empty()) vertex.uv = mesh.uvs[a] + (mesh.uvs[b] - mesh.uvs[a]) * t;
    if (!mesh.colors.empty()) vertex.color = mesh.colors[a] + (mesh.colors[b] - mesh.colors[a]) * t;

    // Each piece gets its own copy of the vertex under its own index, while the point id is common
    // to both. Without welding, repeated cuts of an edge add new vertices but still share a point
    // if their positions match bit for bit.
    EdgeCut cut{{pieces_[kUpper].AddVertex(vertex), pieces_[kLower].AddVertex(vertex)},
                collectSegments_ ? points_.Insert(vertex.position) : 0};
    if (weld_) edgeCuts_.Insert(key, cut);
    return cut;
}

uint32_t MeshSlicer::PlanePoint(uint32_t vertex) {
    uint32_t& point = planePoints_[vertex];
    // Looked up once per vertex. Separate vertices at the same position, as on a uv seam, still
    // get the same id from Insert.
    if (point == kNone) point = points_.Insert(mesh_->positions[vertex]);
    return point;
}

void MeshSlicer::AddSegment(int side, uint32_t fromPoint, uint32_t toPoint) {
    // Without a cap the callers pass 0 as point ids; those are dropped here and never reach a
    // piece.
    if (collectSegments_) pieces_[side].AddSegment(fromPoint, toPoint);
}

void MeshSlicer::CloseCuts(const SliceSettings& settings) {
    const size_t own = mesh_->subMeshes.size();
    size_t slot = CapSlot(*mesh_, settings);
    // With two sub-meshes of its own, slots up to 18 are accepted and 19 falls back to 2.
    if (slot > own + kMaxAddedSubMeshes) {
        log::Warning("MeshSlicer: cut-face sub-mesh " + std::to_string(slot) + " is far past the " +
                     std::to_string(own) + " of '" + mesh_->name + "'; using a new one after them");
        slot = own;
    }
    size_t open = 0;
    for (int side : {kUpper, kLower}) {
        Mesh& piece = pieces_[side].Piece();
        // Any slots between the mesh's own sub-meshes and the cap's are created empty, so the cap
        // has the same index in both pieces.
        if (piece.subMeshes.size() <= slot) piece.subMeshes.resize(slot + 1);
        // Both pieces read the same points but have their own segments, and the flag turns their
        // cap faces opposite ways.
        open += capBuilder_.Build(points_, pieces_[side].Segments(), plane_, side == kUpper, settings, laterCuts_,
                                  piece, slot);
    }
    if (open > 0) {
        log::Warning("MeshSlicer: '" + mesh_->name + "' is open along the cut (" + std::to_string(open) +
                     " unclosed outlines); their cut faces were closed straight");
    }
}

}  // namespace bw
