/*
 * Builds one piece of a slice from a source mesh. Begin sizes the piece and empties the
 * source-to-piece vertex map, so it has to come first. Vertices then arrive by bulk copy, by copy
 * on demand or as new cut vertices, all appended to the same attribute arrays. Normals, uvs and
 * colours are filled only when the source has them, which keeps every filled array as long as the
 * positions. Release ends the build.
 */
#include "platform/slicer/SliceSide.h"

namespace bw {

void SliceSide::Begin(const Mesh& source, size_t reserveVertices, size_t reserveIndices) {
    source_ = &source;
    piece_ = std::make_shared<Mesh>();
    piece_->name = source.name;
    piece_->subMeshes.resize(source.subMeshes.size());
    for (size_t i = 0; i < source.subMeshes.size(); ++i) {
        // Splits the reserve by each sub-mesh's share of the indices; the + 1 avoids dividing by
        // zero on an empty mesh. With 300 of 600 indices and reserveIndices 400 the share is 300 *
        // 400 / 601 = 199.
        size_t share = source.subMeshes[i].size() * reserveIndices / (source.TriangleCount() * 3 + 1);
        piece_->subMeshes[i].reserve(share + 6);
    }
    piece_->positions.reserve(reserveVertices);
    if (!source.normals.empty()) piece_->normals.reserve(reserveVertices);
    if (!source.uvs.empty()) piece_->uvs.reserve(reserveVertices);
    if (!source.colors.empty()) piece_->colors.reserve(reserveVertices);
    remap_.assign(source.positions.size(), kNone);
    segments_.clear();
}

namespace {

template <typename T>
void Gather(const std::vector<T>& from, const std::vector<uint32_t>& indices, std::vector<T>& to) {
    if (from.empty()) return;
    to.reserve(to.size() + indices.size());
    for (uint32_t index : indices) to.push_back(from[index]);
}

}  // namespace

void SliceSide::CopyVerticesOnSide(const std::vector<int8_t>& sides, int8_t side) {
    copied_.clear();
    auto next = static_cast<uint32_t>(piece_->positions.size());
    for (uint32_t i = 0; i < sides.size(); ++i) {
        if (sides[i] != side) continue;
        // Overwrites the entry without looking at it, so this must run before CopyVertex or a
        // vertex could be copied twice. The index holds because Gather appends in the order of
        // copied_.
        remap_[i] = next++;
        copied_.push_back(i);
    }
    Gather(source_->positions, copied_, piece_->positions);
    Gather(source_->normals, copied_, piece_->normals);
    Gather(source_->uvs, copied_, piece_->uvs);
    Gather(source_->colors, copied_, piece_->colors);
}

uint32_t SliceSide::CopyVertex(uint32_t sourceIndex) {
    uint32_t& mapped = remap_[sourceIndex];
    if (mapped != kNone) return mapped;
    Mesh& piece = *piece_;
    mapped = static_cast<uint32_t>(piece.positions.size());
    piece.positions.push_back(source_->positions[sourceIndex]);
    if (!source_->normals.empty()) piece.normals.push_back(source_->normals[sourceIndex]);
    if (!source_->uvs.empty()) piece.uvs.push_back(source_->uvs[sourceIndex]);
    if (!source_->colors.empty()) piece.colors.push_back(source_->colors[sourceIndex]);
    return mapped;
}

uint32_t SliceSide::AddVertex(const CutVertex& vertex) {
    Mesh& piece = *piece_;
    auto index = static_cast<uint32_t>(piece.positions.size());
    piece.positions.push_back(vertex.position);
    if (!source_->normals.empty()) piece.normals.push_back(vertex.normal);
    if (!source_->uvs.empty()) piece.uvs.push_back(vertex.uv);
    if (!source_->colors.empty()) piece.colors.push_back(vertex.color);
    return index;
}

MeshPtr SliceSide::Release() {
    // Piece, AddVertex and the copying methods dereference null from here until the next Begin.
    source_ = nullptr;
    return std::move(piece_);
}

}  // namespace bw
