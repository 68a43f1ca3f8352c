#include "platform/slicer/PolygonTriangulator.h"

#include <algorithm>
#include <limits>

namespace bw {
namespace {

// Twice the signed area of triangle abc: positive when counter-clockwise.
double Area(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inclusive of the edges; abc may have either orientation.
bool InTriangle(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c, const glm::dvec2& p) {
    double ab = Area(a, b, p), bc = Area(b, c, p), ca = Area(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// How far an ear test bends when no proper ear is left: proper ears, then collinear ones, then any convex
// corner, then any corner at all (always progresses).
constexpr int kStrict = 0;
constexpr int kAllowFlat = 1;
constexpr int kAnyConvex = 2;
constexpr int kForce = 3;

// Cut points come from float positions: a point that lies within this many float steps of the coordinates'
// size off a line is on it.
constexpr double kFlatUlps = 16.0;

}  // namespace

void PolygonTriangulator::Triangulate(std::span<const glm::dvec2> points, std::span<const uint32_t> ringPoints,
                                      std::span<const PolygonRing> rings, std::vector<uint32_t>& triangles) {
    if (rings.empty() || rings[0].count < 3) return;
    nodes_.clear();
    holes_.clear();
    runPoints_.clear();
    double largest = 0.0;
    for (uint32_t id : ringPoints) largest = std::max({largest, std::abs(points[id].x), std::abs(points[id].y)});
    flatTolerance_ = kFlatUlps * std::numeric_limits<float>::epsilon() * largest;
    nodes_.reserve(ringPoints.size() + 2 * rings.size());
    size_t count = 0;
    uint32_t outer = kNone;
    for (size_t r = 0; r < rings.size(); ++r) {
        if (rings[r].count < 3) continue;
        size_t ringCount = rings[r].count;
        uint32_t first = LinkRing(points, ringPoints.subspan(rings[r].offset, rings[r].count));
        first = DropStraightRuns(first, ringCount);
        count += ringCount;
        if (r == 0) {
            outer = first;
            continue;
        }
        uint32_t rightmost = first;
        for (uint32_t n = nodes_[first].next; n != first; n = nodes_[n].next) {
            if (nodes_[n].p.x > nodes_[rightmost].p.x) rightmost = n;
        }
        holes_.emplace_back(nodes_[rightmost].p.x, rightmost);
        count += 2;  // the bridge duplicates its two ends
    }
    BridgeHoles(outer);
    ClipEars(outer, count, triangles);
}

uint32_t PolygonTriangulator::LinkRing(std::span<const glm::dvec2> points, std::span<const uint32_t> ids) {
    auto first = static_cast<uint32_t>(nodes_.size());
    auto n = static_cast<uint32_t>(ids.size());
    for (uint32_t i = 0; i < n; ++i) {
        nodes_.push_back({ids[i], points[ids[i]], first + (i + n - 1) % n, first + (i + 1) % n, false, 0, 0, kNone});
    }
    return first;
}

void PolygonTriangulator::BridgeHoles(uint32_t outer) {
    // Rightmost holes first, so a later bridge never has to cross an earlier hole.
    std::sort(holes_.begin(), holes_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [x, hole] : holes_) {
        uint32_t bridge = FindBridge(hole, outer);
        if (bridge != kNone) Join(bridge, hole);
    }
}

// A vertex of the outer ring that the hole's rightmost vertex sees: cast a ray towards +x, take the
// nearest edge it hits, then the reflex vertex inside the hit triangle with the smallest angle to the ray.
uint32_t PolygonTriangulator::FindBridge(uint32_t hole, uint32_t outer) const {
    const glm::dvec2 m = nodes_[hole].p;
    double hitX = std::numeric_limits<double>::infinity();
    uint32_t candidate = kNone;
    uint32_t n = outer;
    do {
        const glm::dvec2 a = nodes_[n].p, b = nodes_[nodes_[n].next].p;
        // Only upward edges: the interior lies on their -x side, so they are where the ray leaves it.
        if (a.y <= m.y && b.y >= m.y && b.y != a.y) {
            double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= m.x && x < hitX) {
                hitX = x;
                candidate = a.x > b.x ? n : nodes_[n].next;
            }
        }
        n = nodes_[n].next;
    } while (n != outer);
    if (candidate == kNone) return kNone;

    const glm::dvec2 hit{hitX, m.y};
    const glm::dvec2 p = nodes_[candidate].p;
    uint32_t best = candidate;
    double bestTan = std::numeric_limits<double>::infinity();
    n = candidate;
    do {
        const glm::dvec2 r = nodes_[n].p;
        if (n != candidate && r.x > m.x && r.x <= std::max(hitX, p.x) && InTriangle(m, hit, p, r) &&
            LocallyInside(n, hole)) {
            double tan = std::abs(r.y - m.y) / (r.x - m.x);
            if (tan < bestTan || (tan == bestTan && r.x < nodes_[best].p.x)) {
                best = n;
                bestTan = tan;
            }
        }
        n = nodes_[n].next;
    } while (n != candidate);
    return best;
}

// Splices the hole in after outerNode: outer ... o, h, (around the hole) ..., h', o', ... outer.
void PolygonTriangulator::Join(uint32_t outerNode, uint32_t holeNode) {
    auto o2 = static_cast<uint32_t>(nodes_.size());
    auto h2 = o2 + 1;
    nodes_.push_back(nodes_[outerNode]);
    nodes_.push_back(nodes_[holeNode]);
    uint32_t outerNext = nodes_[outerNode].next;
    uint32_t holePrev = nodes_[holeNode].prev;

    nodes_[outerNode].next = holeNode;
    nodes_[holeNode].prev = outerNode;
    nodes_[o2].next = outerNext;
    nodes_[outerNext].prev = o2;
    nodes_[h2].next = o2;
    nodes_[o2].prev = h2;
    nodes_[holePrev].next = h2;
    nodes_[h2].prev = holePrev;
}

// Whether the diagonal a-b starts into the polygon's interior at a.
bool PolygonTriangulator::LocallyInside(uint32_t a, uint32_t b) const {
    const glm::dvec2 pa = nodes_[a].p, pb = nodes_[b].p;
    const glm::dvec2 prev = nodes_[nodes_[a].prev].p, next = nodes_[nodes_[a].next].p;
    if (Area(prev, pa, next) < 0) return Area(pa, next, pb) >= 0 || Area(pa, pb, prev) >= 0;
    return Area(pa, next, pb) >= 0 && Area(pa, pb, prev) >= 0;
}

bool PolygonTriangulator::IsEar(uint32_t ear, int leniency) const {
    const Node& b = nodes_[ear];
    const Node& a = nodes_[b.prev];
    const Node& c = nodes_[b.next];
    if (leniency == kForce) return true;
    double area = Area(a.p, b.p, c.p);
    if (area < 0 || (area == 0 && leniency == kStrict)) return false;
    if (leniency == kAnyConvex) return true;

    // Only a reflex corner can lie inside an ear, and clipping never makes a corner reflex: testing the
    // corners that were reflex at the start is enough, and a convex cross-section needs no tests at all.
    const glm::dvec2 lo = glm::min(a.p, glm::min(b.p, c.p)), hi = glm::max(a.p, glm::max(b.p, c.p));
    return reflexGrid_.ForEachNear(lo, hi, [&](uint32_t n) {
        const glm::dvec2 q = nodes_[n].p;
        bool inBox = q.x >= lo.x && q.x <= hi.x && q.y >= lo.y && q.y <= hi.y;
        return !inBox || !Spoils(nodes_[n], a, b, c, leniency);
    });
}

bool PolygonTriangulator::Spoils(const Node& q, const Node& a, const Node& b, const Node& c, int leniency) {
    if (q.clipped) return false;
    // Copies made by bridges, and welded points, share the ear's own corners.
    if (q.point == a.point || q.point == b.point || q.point == c.point) return false;
    if (leniency == kStrict) return InTriangle(a.p, b.p, c.p, q.p);
    return Area(a.p, b.p, q.p) > 0 && Area(b.p, c.p, q.p) > 0 && Area(c.p, a.p, q.p) > 0;
}

void PolygonTriangulator::FindReflexCorners(uint32_t start) {
    reflex_.clear();
    reflexPoints_.clear();
    uint32_t n = start;
    do {
        if (Area(nodes_[nodes_[n].prev].p, nodes_[n].p, nodes_[nodes_[n].next].p) <= 0) {
            reflex_.push_back(n);
            reflexPoints_.push_back(nodes_[n].p);
        }
        n = nodes_[n].next;
    } while (n != start);
    reflexGrid_.Build(reflex_, reflexPoints_);
}

void PolygonTriangulator::ClipEars(uint32_t start, size_t count, std::vector<uint32_t>& triangles) {
    FindReflexCorners(start);
    uint32_t ear = start;
    uint32_t stop = ear;
    int leniency = kStrict;
    while (count > 3) {
        uint32_t prev = nodes_[ear].prev, next = nodes_[ear].next;
        if (IsEar(ear, leniency)) {
            Emit(prev, ear, next, triangles);
            nodes_[prev].next = next;
            nodes_[next].prev = prev;
            nodes_[ear].clipped = true;
            --count;
            ear = next;
            stop = ear;
            leniency = kStrict;
            continue;
        }
        ear = next;
        if (ear == stop && leniency < kForce) ++leniency;
    }
    if (count == 3) {
        Emit(nodes_[ear].prev, ear, nodes_[ear].next, triangles);
    }
}

}  // namespace bw
