#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw {

// A vertex made where a slice crosses an edge; attributes the source mesh lacks are ignored.
struct CutVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// A piece's open edge in the plane, as cut point ids in the winding of the piece's own triangles.
struct CutSegment {
    uint32_t from;
    uint32_t to;
};

// One piece of a slice while it is being built: source vertices are copied the first time a triangle of
// this piece uses them, so a piece holds only the vertices it needs.
class SliceSide {
public:
    // `source` must outlive the build; the piece gets the source's sub-mesh count and name.
    void Begin(const Mesh& source, size_t reserveVertices, size_t reserveIndices);
    // Copies every source vertex whose entry in `sides` equals `side`, one attribute array at a time; nearly
    // all of them are used by this piece, and copying them up front keeps the triangle loop lean.
    void CopyVerticesOnSide(const std::vector<int8_t>& sides, int8_t side);
    uint32_t CopyVertex(uint32_t sourceIndex);
    // Piece vertex of each source vertex; kNone where not copied yet.
    const uint32_t* Remap() const { return remap_.data(); }
    uint32_t AddVertex(const CutVertex& vertex);
    void AddTriangle(size_t subMesh, uint32_t a, uint32_t b, uint32_t c) {
        auto& indices = piece_->subMeshes[subMesh];
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // A part of a cut triangle. Two edges cut close to the corner they share can round to one point; the
    // part with two corners there has no area and is left out (its two other edges run both ways between
    // the same points, so the piece stays closed).
    void AddCutTriangle(size_t subMesh, uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = piece_->positions;
        if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a]) return;
        AddTriangle(subMesh, a, b, c);
    }
    void AddSegment(uint32_t fromPoint, uint32_t toPoint) { segments_.push_back({fromPoint, toPoint}); }

    const std::vector<CutSegment>& Segments() const { return segments_; }
    Mesh& Piece() { return *piece_; }
    // Hands the finished piece over; Begin must be called before the next build.
    MeshPtr Release();

    static constexpr uint32_t kNone = UINT32_MAX;

private:
    const Mesh* source_ = nullptr;
    MeshPtr piece_;
    std::vector<uint32_t> remap_;
    std::vector<uint32_t> copied_;
    std::vector<CutSegment> segments_;
};

}  // namespace bw
