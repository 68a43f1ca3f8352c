#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <utility>
#include <vector>

#include "platform/slicer/CutPoints.h"
#include "platform/slicer/Plane.h"
#include "platform/slicer/SliceSide.h"

namespace bw {

// Splits a cut face along the lines where later cuts will cross it, into strips with closed outlines of their
// own. Triangulated strip by strip, the face then has edges along those lines, and a later cut passes
// between its triangles instead of through each one: the face it makes gets two points where this face
// meets it instead of a run of them, and the pieces keep few triangles.
class CapSplitter {
public:
    // The face's points in its plane coordinates and its closed outlines as segments (outer outlines and holes
    // alike); `winding` is 1 when the face lies left of its segments (in plane coordinates), -1 when right.
    struct Face {
        const CutPoints& points;
        std::vector<glm::dvec2>& coords;  // points this adds get their coordinates appended
        glm::dvec3 u, v;                  // the plane's axes
        std::span<const CutSegment> outline;
        int winding;
    };

    // `cuts` in the order they will be made, each point on an edge computed as that cut will compute it.
    // False, with nothing added, when an outline runs along a cut in a way this does not untangle, or a cut
    // nearly lies in the face.
    bool Split(const Face& face, std::span<const Plane> cuts, float epsilon);
    void Clear() { added_.clear(); }

    // After a Split: the strips' segments, strip after strip; strip k is [StripStarts()[k], StripStarts()[k + 1]).
    const std::vector<CutSegment>& Segments() const { return sorted_; }
    const std::vector<uint32_t>& StripStarts() const { return starts_; }
    // Positions of the points the last Split added, which follow the face's own points.
    const std::vector<glm::vec3>& Added() const { return added_; }

private:
    // A strip is named by the sides of the cuts so far, one bit each.
    static constexpr size_t kMaxCuts = 31;

    struct OnLine {
        uint32_t strip;
        double along;
        uint32_t point;
    };
    struct Run {
        uint32_t strip;
        uint32_t a, b;  // the lower id first
    };

    bool SplitAlong(const Face& face, const Plane& cut, float epsilon);
    void CutCrossings(const Face& face, const Plane& cut, float epsilon);
    bool Sort(const Face& face);
    bool Close(const Face& face);
    void Gather(const Face& face, uint32_t strip);
    bool Inside(const glm::dvec2& point) const;
    // The point's distance from the cut and its side.
    void Measure(const Face& face, const Plane& cut, float epsilon, uint32_t id);
    glm::vec3 Position(const Face& face, uint32_t id) const;
    void Group();

    glm::dvec2 inward_{0.0};       // the current cut's upper side, in plane coordinates
    glm::dvec2 along_{0.0};        // the way the upper strip's edges along the cut run
    std::vector<float> distance_;  // of every point from the current cut
    std::vector<int8_t> side_;
    std::vector<CutSegment> segments_;
    std::vector<uint32_t> strip_;
    std::vector<uint32_t> next_;
    std::vector<OnLine> onLine_;
    std::vector<Run> runs_;                                 // segments lying along the current cut
    std::vector<std::pair<glm::dvec2, glm::dvec2>> edges_;  // Gather's
    uint32_t edgesStrip_ = 0;
    std::vector<CutSegment> closing_;
    std::vector<uint32_t> closingStrip_;
    std::vector<glm::vec3> added_;
    std::vector<uint32_t> order_;
    std::vector<CutSegment> sorted_;
    std::vector<uint32_t> starts_;
};

}  // namespace bw
