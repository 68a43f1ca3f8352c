#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <limits>

namespace bw {

// How the texture coordinates of a cut face are made.
enum class CapUv {
    Planar,     // projected on the plane, in mesh units times uvScale: the texture keeps its size on every cut
    FitRegion,  // the cut face's extent is stretched over uvRegionMin..uvRegionMax
};

// Settings of one slice; the defaults suit a solid toy piece.
struct SliceSettings {
    static constexpr size_t kNewSubMesh = std::numeric_limits<size_t>::max();

    // Close the cut face on both pieces.
    bool capCut = true;
    // Sub-mesh that receives the cut faces (the cross-section material slot). kNewSubMesh appends one after
    // the existing sub-meshes; an index past the end adds empty sub-meshes up to it.
    size_t capSubMesh = kNewSubMesh;
    CapUv capUv = CapUv::Planar;
    // Planar: texture repeats per mesh unit.
    float uvScale = 1.0f;
    glm::vec2 uvRegionMin{0.0f};
    glm::vec2 uvRegionMax{1.0f};
    // Vertex colour of cut-face vertices, used only when the mesh has colours.
    glm::vec4 capColor{1.0f};
    // Vertices nearer the plane than this (mesh units) count as lying on it.
    float epsilon = 1e-5f;
    // Neighbouring triangles share the new vertex on a cut edge; off gives every split triangle its own.
    bool weld = true;
    // Above 0: the cut face gets points inside it this far apart (mesh units), so that it can bend smoothly
    // (a soft body's face); 0 closes it with its outline's points alone.
    float capInnerSpacing = 0.0f;
    // With inner points: the cut face's normals round over within this distance of its edge (mesh units),
    // so a soft or moulded material catches the light there as it does on its sides; 0 keeps the face flat.
    float capEdgeRounding = 0.0f;

    // Shards of glass and ceramic: the cut face shows the whole cross-section texture once.
    static SliceSettings Glass() {
        SliceSettings settings;
        settings.capUv = CapUv::FitRegion;
        return settings;
    }
};

}  // namespace bw
