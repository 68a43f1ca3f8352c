#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <utility>
#include <vector>

#include "platform/slicer/PointGrid.h"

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
        bool clipped;
        // Points of a straight run dropped after this corner (a range of runPoints_), and the point the
        // run ends at: a triangle edge from here to that point gets them back.
        uint32_t runOffset = 0;
        uint32_t runCount = 0;
        uint32_t runEnd = kNone;
    };
    // A triangle whose edges may still hide dropped run points; run k belongs to edge corner[k] ->
    // corner[k+1].
    struct Pending {
        uint32_t corner[3];
        uint32_t runOffset[3];
        uint32_t runCount[3];
    };

    uint32_t LinkRing(std::span<const glm::dvec2> points, std::span<const uint32_t> ids);
    // Straight runs (points on one line, as earlier cut faces leave) are set aside before clipping: ear tests
    // against long runs cost quadratic time. Returns a corner still on the ring; lowers `count`.
    uint32_t DropStraightRuns(uint32_t first, size_t& count);
    bool OnRun(const glm::dvec2& from, const glm::dvec2& direction, double& lastT, const glm::dvec2& p) const;
    // Appends triangle abc, fanning in the run points hidden on its edges so that no edge passes a point.
    void Emit(uint32_t a, uint32_t b, uint32_t c, std::vector<uint32_t>& triangles);
    void EmitFan(const Pending& t, int edge, std::vector<uint32_t>& triangles);
    void BridgeHoles(uint32_t outer);
    uint32_t FindBridge(uint32_t hole, uint32_t outer) const;
    void Join(uint32_t outerNode, uint32_t holeNode);
    bool IsEar(uint32_t ear, int leniency) const;
    // Whether corner q keeps abc from being an ear at this leniency.
    static bool Spoils(const Node& q, const Node& a, const Node& b, const Node& c, int leniency);
    void FindReflexCorners(uint32_t start);
    void ClipEars(uint32_t start, size_t count, std::vector<uint32_t>& triangles);
    bool LocallyInside(uint32_t a, uint32_t b) const;

    std::vector<Node> nodes_;
    std::vector<std::pair<double, uint32_t>> holes_;  // rightmost x, rightmost node
    std::vector<uint32_t> reflex_;                    // corners not convex when clipping began
    std::vector<glm::dvec2> reflexPoints_;
    double flatTolerance_ = 0.0;  // how far off a line a point may lie and still be on a straight run
    std::vector<uint32_t> runPoints_;
    std::vector<Pending> pending_;
    PointGrid reflexGrid_;
};

}  // namespace bw
