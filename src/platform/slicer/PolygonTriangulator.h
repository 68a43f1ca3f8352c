#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace bw {

// A closed ring of point ids, as a range of a flat id list.
struct PolygonRing {
    uint32_t offset;
    uint32_t count;
};

// Ear clipping of a polygon with holes; holes are joined to the outer ring by bridge edges first.
// Every ring vertex ends up in the triangles, so they meet the rings' edges exactly (no T-junctions);
// degenerate input (slivers, collinear runs, touching rings) still gets covered rather than dropped.
class PolygonTriangulator {
public:
    // rings[0] is the outer ring (counter-clockwise), the rest are its holes (clockwise). Appends
    // counter-clockwise triangles, as point ids, to `triangles`.
    void Triangulate(std::span<const glm::dvec2> points, std::span<const uint32_t> ringPoints,
                     std::span<const PolygonRing> rings, std::vector<uint32_t>& triangles);

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Node {
        uint32_t point;
        glm::dvec2 p;
        uint32_t prev;
        uint32_t next;
    };

    uint32_t LinkRing(std::span<const glm::dvec2> points, std::span<const uint32_t> ids);
    void BridgeHoles(uint32_t outer);
    uint32_t FindBridge(uint32_t hole, uint32_t outer) const;
    void Join(uint32_t outerNode, uint32_t holeNode);
    bool IsEar(uint32_t ear, int leniency) const;
    void ClipEars(uint32_t start, size_t count, std::vector<uint32_t>& triangles);
    bool LocallyInside(uint32_t a, uint32_t b) const;

    std::vector<Node> nodes_;
    std::vector<std::pair<double, uint32_t>> holes_;  // rightmost x, rightmost node
};

}  // namespace bw
