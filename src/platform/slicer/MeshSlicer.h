#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/slicer/CapBuilder.h"
#include "platform/slicer/CutPoints.h"
#include "platform/slicer/FlatMap.h"
#include "platform/slicer/Plane.h"
#include "platform/slicer/SliceResult.h"
#include "platform/slicer/SliceSettings.h"
#include "platform/slicer/SliceSide.h"

namespace bw {

// Cuts meshes by planes. Every sub-mesh keeps its index on both pieces (materials stay with their slots);
// cut faces go to the cross-section sub-mesh named by the settings. A closed mesh gives closed pieces.
// An instance keeps scratch buffers between calls, so reuse one per thread; it is not thread-safe.
class MeshSlicer {
public:
    // Nothing cut when the plane misses or only touches the mesh, or for bad input (logged); `mesh` is
    // never changed. `laterCuts`: the planes that will cut the pieces next, in the order they will be made;
    // the cut faces get edges along them (see CapSplitter), which makes those cuts cheaper.
    SliceResult Slice(const Mesh& mesh, const Plane& plane, const SliceSettings& settings = {},
                      std::span<const Plane> laterCuts = {});
    // Whether Slice would cut, without building anything.
    static bool Cuts(const Mesh& mesh, const Plane& plane, float epsilon = SliceSettings{}.epsilon);
    // Up to `pieceCount` capped chunks made by random plane cuts through the largest chunk so far; convex
    // when the mesh is. The same seed gives the same chunks. Cut faces go to settings.capSubMesh; kNewSubMesh
    // means the one slot after the mesh's own, shared by every cut.
    std::vector<Shard> Shatter(const Mesh& mesh, int pieceCount, uint32_t seed,
                               SliceSettings settings = SliceSettings::Glass());
    // Cuts the mesh's bounds into `columns` (along x) by `rows` (along z) equal cells, in column-major order;
    // cells the mesh does not reach are left out. Cut faces go to settings.capSubMesh as for Shatter.
    std::vector<DiceCell> Dice(const Mesh& mesh, int columns, int rows, SliceSettings settings = {});

private:
    static constexpr int kUpper = 0;
    static constexpr int kLower = 1;

    struct EdgeCut {
        uint32_t vertex[2];  // on the upper and the lower piece
        uint32_t point;
    };
    // Cell boundaries along one axis: boundary i lies at origin + i * step.
    struct GridAxis {
        int axis;
        float origin;
        float step;

        Plane PlaneAt(int boundary) const;
    };
    struct EdgeHash {
        uint32_t operator()(uint64_t key) const { return MixHash(key); }
    };

    static bool Validate(const Mesh& mesh);
    // Slice for a valid mesh: Dice's own pieces, which need no checking again.
    SliceResult Cut(const Mesh& mesh, const Plane& plane, const SliceSettings& settings);
    static size_t CapSlot(const Mesh& mesh, const SliceSettings& settings);
    // The boundaries of first..last in the order DiceAlong cuts them.
    static void CutOrder(const GridAxis& axis, int first, int last, std::vector<Plane>& out);
    void DiceAlong(const Mesh& piece, MeshPtr owner, const GridAxis& axis, int first, int last,
                   const SliceSettings& settings, std::vector<MeshPtr>& out);
    void Classify(const Mesh& mesh, const Plane& plane, float epsilon);
    void Begin(const Mesh& mesh);
    void SplitSubMesh(size_t subMesh);
    void SplitTriangle(size_t subMesh, const uint32_t* v);
    void WholeTriangle(int side, size_t subMesh, const uint32_t* v, const int8_t* s);
    void CrossingTriangle(size_t subMesh, const uint32_t* v, const int8_t* s);
    void AddQuad(int side, size_t subMesh, const EdgeCut& p, uint32_t b, uint32_t c, const EdgeCut& q);
    EdgeCut CutEdge(uint32_t a, uint32_t b);
    uint32_t PlanePoint(uint32_t vertex);
    void AddSegment(int side, uint32_t fromPoint, uint32_t toPoint);
    void CloseCuts(const SliceSettings& settings);

    const Mesh* mesh_ = nullptr;
    Plane plane_;
    bool weld_ = true;
    bool collectSegments_ = true;
    size_t counts_[3] = {};  // vertices on the upper side, the lower side, the plane
    std::vector<float> distances_;
    std::vector<int8_t> sides_;
    std::vector<uint32_t> planePoints_;
    SliceSide pieces_[2];
    CutPoints points_;
    FlatMap<uint64_t, EdgeCut, EdgeHash> edgeCuts_;
    CapBuilder capBuilder_;
    // While Dice cuts columns or Slice was given them: the cuts that will cross the cut faces.
    std::vector<Plane> laterCuts_;
};

}  // namespace bw
