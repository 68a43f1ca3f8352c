// Straight runs of the ear clipper: set aside before clipping, fanned back into the triangles after.
#include <cmath>

#include "platform/slicer/PolygonTriangulator.h"

namespace bw {
namespace {

double Cross(const glm::dvec2& a, const glm::dvec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Walks the ring from its lowest corner (always a real corner). From each kept corner a, the next point b
// fixes a direction; the points after b are dropped for as long as the one beyond them stays within the
// tolerance of that line and keeps moving forward along it, so every dropped point lies on the chord
// between the two corners kept around it.
uint32_t PolygonTriangulator::DropStraightRuns(uint32_t first, size_t& count) {
    uint32_t start = first;
    for (uint32_t n = nodes_[first].next; n != first; n = nodes_[n].next) {
        const glm::dvec2 p = nodes_[n].p, q = nodes_[start].p;
        if (p.y < q.y || (p.y == q.y && p.x < q.x)) start = n;
    }
    for (uint32_t kept = start;;) {
        uint32_t b = nodes_[kept].next;
        if (b == start) break;
        const glm::dvec2 from = nodes_[kept].p, direction = nodes_[b].p - from;
        const auto runOffset = static_cast<uint32_t>(runPoints_.size());
        double lastT = 1.0;
        while (b != start && count > 3 && OnRun(from, direction, lastT, nodes_[nodes_[b].next].p)) {
            const uint32_t c = nodes_[b].next;
            runPoints_.push_back(nodes_[b].point);
            nodes_[kept].next = c;
            nodes_[c].prev = kept;
            nodes_[b].clipped = true;
            --count;
            b = c;
        }
        Node& corner = nodes_[kept];
        corner.runCount = static_cast<uint32_t>(runPoints_.size()) - runOffset;
        if (corner.runCount > 0) {
            corner.runOffset = runOffset;
            corner.runEnd = nodes_[b].point;
        }
        if (b == start) break;
        kept = b;
    }
    return start;
}

// Whether p is on the line from `from` along `direction`, ahead of the last point taken (lastT moves on).
bool PolygonTriangulator::OnRun(const glm::dvec2& from, const glm::dvec2& direction, double& lastT,
                                const glm::dvec2& p) const {
    const double length2 = glm::dot(direction, direction);
    if (length2 <= 0.0) return false;
    const glm::dvec2 offset = p - from;
    const double t = glm::dot(offset, direction) / length2;
    if (t <= lastT || std::abs(Cross(direction, offset)) > flatTolerance_ * std::sqrt(length2)) return false;
    lastT = t;
    return true;
}

void PolygonTriangulator::Emit(uint32_t a, uint32_t b, uint32_t c, std::vector<uint32_t>& triangles) {
    const uint32_t corners[3] = {a, b, c};
    Pending first{};
    bool plain = true;
    for (int k = 0; k < 3; ++k) {
        const Node& from = nodes_[corners[k]];
        first.corner[k] = from.point;
        const bool hidden = from.runCount > 0 && from.runEnd == nodes_[corners[(k + 1) % 3]].point;
        first.runOffset[k] = hidden ? from.runOffset : 0;
        first.runCount[k] = hidden ? from.runCount : 0;
        plain = plain && !hidden;
    }
    if (plain) {
        triangles.insert(triangles.end(), {first.corner[0], first.corner[1], first.corner[2]});
        return;
    }
    pending_.assign(1, first);
    while (!pending_.empty()) {
        const Pending t = pending_.back();
        pending_.pop_back();
        int edge = 0;
        while (edge < 3 && t.runCount[edge] == 0) ++edge;
        if (edge == 3) {
            triangles.insert(triangles.end(), {t.corner[0], t.corner[1], t.corner[2]});
        } else {
            EmitFan(t, edge, triangles);
        }
    }
}

// Fans the run of one edge from the opposite corner. The two end triangles keep the runs of the other two
// edges and go back on the list; the ones between have none.
void PolygonTriangulator::EmitFan(const Pending& t, int edge, std::vector<uint32_t>& triangles) {
    const int next = (edge + 1) % 3, opposite = (edge + 2) % 3;
    const uint32_t apex = t.corner[opposite];
    const uint32_t runCount = t.runCount[edge];
    auto chain = [&](uint32_t i) {
        if (i == 0) return t.corner[edge];
        return i > runCount ? t.corner[next] : runPoints_[t.runOffset[edge] + i - 1];
    };
    for (uint32_t i = 0; i <= runCount; ++i) {
        Pending part{{chain(i), chain(i + 1), apex}, {0, 0, 0}, {0, 0, 0}};
        if (i == runCount) {
            part.runOffset[1] = t.runOffset[next];
            part.runCount[1] = t.runCount[next];
        }
        if (i == 0) {
            part.runOffset[2] = t.runOffset[opposite];
            part.runCount[2] = t.runCount[opposite];
        }
        if (part.runCount[1] == 0 && part.runCount[2] == 0) {
            triangles.insert(triangles.end(), {part.corner[0], part.corner[1], part.corner[2]});
        } else {
            pending_.push_back(part);
        }
    }
}

}  // namespace bw
