#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/slicer/CapRefiner.h"
#include "platform/slicer/CapSplitter.h"
#include "platform/slicer/CutPoints.h"
#include "platform/slicer/Plane.h"
#include "platform/slicer/PolygonTriangulator.h"
#include "platform/slicer/SliceSettings.h"
#include "platform/slicer/SliceSide.h"

namespace bw {

// Closes the open cut of one piece: joins its cut segments into loops, nests them even-odd (a loop inside
// one loop is a hole, inside two it is an island again), triangulates each outer loop with its holes and
// appends the faces with flat normals facing out of the piece; with an inner spacing set the face gets points
// inside it too (CapRefiner). A face that later cuts will cross is triangulated strip by strip between them
// (CapSplitter).
class CapBuilder {
public:
    // `upper` says which piece this is: its faces face -plane.normal, the lower piece's +plane.normal.
    // `laterCuts`: the planes that will cut the piece next, in order. Returns the number of loops that did not
    // close (open input mesh); those are closed straight.
    size_t Build(const CutPoints& points, const std::vector<CutSegment>& segments, const Plane& plane, bool upper,
                 const SliceSettings& settings, std::span<const Plane> laterCuts, Mesh& piece, size_t subMesh);

private:
    struct Loop {
        uint32_t offset;
        uint32_t count;
        double area;  // signed, counter-clockwise positive, in plane coordinates
        glm::dvec2 lo, hi;
        int depth = 0;
        int parent = -1;
    };

    void Project(const CutPoints& points, const Plane& plane);
    size_t TraceLoops(const std::vector<CutSegment>& segments, size_t pointCount);
    void EndLoop(size_t from);
    bool Contains(const Loop& loop, const glm::dvec2& p) const;
    bool IsDegenerate(const Loop& loop) const;
    void Nest();
    void Extent();
    // 1 when the face lies left of its loops, -1 when right, 0 when the loops do not agree.
    int Winding() const;
    bool TriangulateStrips(const CutPoints& points, std::span<const Plane> laterCuts, float epsilon);
    void Triangulate();
    void AppendRing(const Loop& loop, bool counterClockwise);
    void Emit(const CutPoints& points, const Plane& plane, bool upper, const SliceSettings& settings, Mesh& piece,
              size_t subMesh);

    std::vector<glm::dvec2> coords_;
    std::vector<uint32_t> outStart_;
    std::vector<uint32_t> outSegments_;
    std::vector<uint8_t> done_;
    std::vector<uint32_t> inDegree_;
    std::vector<uint32_t> pathIndex_;
    std::vector<uint32_t> path_;
    std::vector<uint32_t> loopPoints_;
    std::vector<Loop> loops_;
    std::vector<uint32_t> ringPoints_;
    std::vector<PolygonRing> rings_;
    std::vector<uint32_t> triangles_;
    glm::dvec2 lo_{0.0}, hi_{0.0};  // the face's extent
    std::vector<CutSegment> outline_;
    std::vector<CutSegment> strip_;
    CapSplitter splitter_;
    std::vector<uint32_t> vertexOf_;
    PolygonTriangulator triangulator_;
    CapRefiner refiner_;
    std::vector<glm::dvec2> outward_;
    std::vector<double> nearness_;
    glm::dvec3 u_{1.0, 0.0, 0.0}, v_{0.0, 1.0, 0.0};  // the plane's axes
};

}  // namespace bw
