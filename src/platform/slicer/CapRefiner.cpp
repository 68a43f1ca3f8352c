/*
 * Fills a triangulated flat region with grid points, flips its edges towards Delaunay, and then
 * tells how near each point lies to the region's outline. Refine loads the triangles into a map of
 * directed edges, legalises them all, and inserts grid points one by one, legalising around each.
 * A directed edge names one triangle, so looking up the reversed edge finds the neighbour across
 * it. EdgeNearness works on what the last Refine left, including a pointer to the caller's point
 * vector, so that vector must still exist at the same address.
 */
#include "platform/slicer/CapRefiner.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

// A face needs at most this many inner points; a larger one keeps the grid's spacing only this far.
constexpr double kMaxInnerPoints = 4096.0;
// Points of the grid closer than this share of the spacing to the outline or a corner are left out.
constexpr double kClearance = 0.45;
// Compared with Cross, so it is twice a triangle's area in plane units; a flip that would make a
// flatter or inverted triangle is refused.
constexpr double kFlatArea = 1e-14;

// Direction is part of the key: 2 to 5 and 5 to 2 are different entries, one for the triangle on
// each side.
uint64_t Key(uint32_t from, uint32_t to) { return (static_cast<uint64_t>(from) << 32) | to; }
uint32_t From(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t To(uint64_t key) { return static_cast<uint32_t>(key); }

// Twice the signed area of abc, positive when counter-clockwise: (0,0), (1,0), (0,1) gives 1.
double Cross(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// d lies inside the circle through the counter-clockwise triangle abc.
bool InCircle(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c, const glm::dvec2& d) {
    const glm::dvec2 ad = a - d, bd = b - d, cd = c - d;
    const double det = (ad.x * ad.x + ad.y * ad.y) * (bd.x * cd.y - cd.x * bd.y) -
                       (bd.x * bd.x + bd.y * bd.y) * (ad.x * cd.y - cd.x * ad.y) +
                       (cd.x * cd.x + cd.y * cd.y) * (ad.x * bd.y - bd.x * ad.y);
    // Strict, so four points on one circle count as legal: the corners of a unit square give
    // exactly 0, and its diagonal stays instead of flipping back and forth.
    return det > 0.0;
}

glm::dvec2 NearestOnSegment(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b) {
    const glm::dvec2 ab = b - a;
    const double length = glm::dot(ab, ab);
    // A segment of zero length has no direction to divide by, so its start point is the answer.
    const double t = length > 0.0 ? std::clamp(glm::dot(p - a, ab) / length, 0.0, 1.0) : 0.0;
    return a + ab * t;
}

}  // namespace

void CapRefiner::Refine(std::vector<glm::dvec2>& points, std::vector<uint32_t>& triangles, double spacing) {
    // Cleared before the early return, so EdgeNearness gives zeros for a skipped face instead of
    // the previous face's values.
    refined_ = false;
    if (spacing <= 0.0 || triangles.size() < 3) return;
    points_ = &points;
    Load(triangles);
    glm::dvec2 lo(points[triangles[0]]), hi = lo;
    for (uint32_t id : triangles) {
        lo = glm::min(lo, points[id]);
        hi = glm::max(hi, points[id]);
    }
    const glm::dvec2 extent = hi - lo;
    // Ties the grid's size to the bounding box: a 128 by 32 box asked for spacing 0.5 gets
    // sqrt(4096 / 4096) = 1 instead.
    spacing = std::max(spacing, std::sqrt(extent.x * extent.y / kMaxInnerPoints));
    // The keys are copied out because flips erase and add entries in edges_, which must not happen
    // while iterating it.
    std::vector<uint64_t> all;
    for (const auto& [key, t] : edges_) all.push_back(key);
    Legalise(std::move(all));
    // Rows offset by half a step, so the inner points make near-equilateral triangles.
    const double rowStep = spacing * std::sqrt(3.0) * 0.5;
    int row = 0;
    for (double y = lo.y + rowStep * 0.5; y < hi.y; y += rowStep, ++row) {
        // The whole box is scanned, holes included; Insert ignores a point that lies inside no
        // triangle or too close to a corner or the outline.
        for (double x = lo.x + spacing * (row % 2 == 0 ? 0.5 : 1.0); x < hi.x; x += spacing) Insert({x, y}, spacing);
    }
    triangles.clear();
    for (const Triangle& t : triangles_) triangles.insert(triangles.end(), {t.v[0], t.v[1], t.v[2]});
    refined_ = true;
}

void CapRefiner::Load(const std::vector<uint32_t>& triangles) {
    triangles_.clear();
    edges_.clear();
    outline_.clear();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Triangle t{{triangles[i], triangles[i + 1], triangles[i + 2]}};
        const std::vector<glm::dvec2>& p = *points_;
        // InCircle and the inside test in Insert both read their signs for counter-clockwise
        // corners, so clockwise input is turned round here.
        if (Cross(p[t.v[0]], p[t.v[1]], p[t.v[2]]) < 0.0) std::swap(t.v[1], t.v[2]);
        triangles_.push_back(t);
        Link(static_cast<uint32_t>(triangles_.size() - 1));
    }
    // An edge without a twin is part of the face's outline (or of a hole's).
    for (const auto& [key, t] : edges_) {
        // Collected once per Refine: flips need a twin and insertions keep a triangle's outer
        // edges, so these edges outlast both.
        if (!edges_.contains(Key(To(key), From(key)))) outline_.push_back(key);
    }
}

void CapRefiner::Link(uint32_t t) {
    const Triangle& tri = triangles_[t];
    for (int k = 0; k < 3; ++k) edges_[Key(tri.v[k], tri.v[(k + 1) % 3])] = t;
}

void CapRefiner::Unlink(uint32_t t) {
    const Triangle& tri = triangles_[t];
    for (int k = 0; k < 3; ++k) {
        const auto it = edges_.find(Key(tri.v[k], tri.v[(k + 1) % 3]));
        // If two triangles share a directed edge, the later Link owns the entry, and unlinking the
        // earlier one must leave it alone.
        if (it != edges_.end() && it->second == t) edges_.erase(it);
    }
}

void CapRefiner::Legalise(std::vector<uint64_t> edges) {
    const std::vector<glm::dvec2>& p = *points_;
    // Each flip strictly improves the triangulation, so this ends; the bound only guards bad input.
    for (size_t budget = 64 * (triangles_.size() + 16); !edges.empty() && budget > 0; --budget) {
        const uint64_t key = edges.back();
        edges.pop_back();
        const auto own = edges_.find(key);
        const auto twin = edges_.find(Key(To(key), From(key)));
        // A queued edge may have been flipped away since, and an outline edge has no twin;
        // skipping both is what keeps the outline fixed.
        if (own == edges_.end() || twin == edges_.end()) continue;
        const uint32_t a = From(key), b = To(key);
        const uint32_t t = own->second, n = twin->second;
        auto third = [&](uint32_t tri) {
            const Triangle& x = triangles_[tri];
            for (uint32_t v : x.v) {
                if (v != a && v != b) return v;
            }
            return x.v[0];
        };
        const uint32_t c = third(t), d = third(n);
        if (!InCircle(p[a], p[b], p[c], p[d])) continue;
        // The quad a, d, b, c must be convex for the new diagonal c-d to stay inside it.
        if (Cross(p[c], p[a], p[d]) <= kFlatArea || Cross(p[c], p[d], p[b]) <= kFlatArea) continue;
        Unlink(t);
        Unlink(n);
        // Both slots are reused, and the new pair stays counter-clockwise, sharing the diagonal as
        // d to c here and c to d in the other.
        triangles_[t] = {{c, a, d}};
        triangles_[n] = {{c, d, b}};
        Link(t);
        Link(n);
        // After an insertion c is the new point, and a-d and d-b are the edges that now face it,
        // so they are tested next.
        edges.insert(edges.end(), {Key(a, d), Key(d, b)});
    }
}

void CapRefiner::EdgeNearness(size_t pointCount, double reach, std::vector<glm::dvec2>& outward,
                              std::vector<double>& nearness) const {
    outward.assign(pointCount, glm::dvec2(0.0));
    nearness.assign(pointCount, 0.0);
    if (!refined_ || reach <= 0.0 || outline_.empty() || points_->size() != pointCount) return;
    const std::vector<glm::dvec2>& p = *points_;
    // Outline points: the outward sides of their two outline edges (the face lies left of a counter-clockwise
    // edge, so its right side is out).
    std::vector<uint8_t> onOutline(p.size(), 0);
    for (uint64_t key : outline_) {
        const glm::dvec2 along = p[To(key)] - p[From(key)];
        // Turned right: an edge along (1, 0) gives (0, -1). It keeps the edge's length, so at a
        // corner the longer edge weighs more.
        const glm::dvec2 out(along.y, -along.x);
        for (uint32_t v : {From(key), To(key)}) {
            outward[v] += out;
            onOutline[v] = 1;
        }
    }
    for (const Triangle& t : triangles_) {
        for (uint32_t v : t.v) {
            if (onOutline[v]) {
                nearness[v] = 1.0;
                continue;
            }
            double best = reach;
            for (uint64_t key : outline_) {
                const glm::dvec2 toEdge = NearestOnSegment(p[v], p[From(key)], p[To(key)]) - p[v];
                const double d = glm::length(toEdge);
                if (d < best && d > 0.0) {
                    best = d;
                    outward[v] = toEdge;
                }
            }
            // With a reach of 2, a point 0.5 from the outline gets 0.75; one beyond the reach
            // keeps best at reach and gets 0 with no direction.
            nearness[v] = 1.0 - best / reach;
        }
    }
    for (glm::dvec2& o : outward) {
        const double length = glm::length(o);
        o = length > 0.0 ? o / length : glm::dvec2(0.0);
    }
}

bool CapRefiner::NearOutline(const glm::dvec2& q, double distance) const {
    const std::vector<glm::dvec2>& p = *points_;
    return std::any_of(outline_.begin(), outline_.end(), [&](uint64_t key) {
        return glm::distance(q, NearestOnSegment(q, p[From(key)], p[To(key)])) < distance;
    });
}

bool CapRefiner::Insert(const glm::dvec2& q, double spacing) {
    std::vector<glm::dvec2>& p = *points_;
    const double clearance = spacing * kClearance;
    for (uint32_t t = 0; t < triangles_.size(); ++t) {
        // A copy, because the slot is overwritten and triangles_ grows below; the references a, b
        // and c likewise hold only until p grows.
        const Triangle tri = triangles_[t];
        const glm::dvec2 &a = p[tri.v[0]], &b = p[tri.v[1]], &c = p[tri.v[2]];
        // Strict on all three sides, so a point exactly on an edge is passed over and no flat
        // triangle arises from it.
        if (Cross(a, b, q) <= 0.0 || Cross(b, c, q) <= 0.0 || Cross(c, a, q) <= 0.0) continue;
        for (uint32_t v : tri.v) {
            if (glm::distance(p[v], q) < clearance) return false;
        }
        if (NearOutline(q, clearance)) return false;
        const auto id = static_cast<uint32_t>(p.size());
        p.push_back(q);
        // Unlink reads the slot's corners, so it must run before the slot is overwritten.
        Unlink(t);
        triangles_[t] = {{tri.v[0], tri.v[1], id}};
        triangles_.push_back({{tri.v[1], tri.v[2], id}});
        triangles_.push_back({{tri.v[2], tri.v[0], id}});
        const auto last = static_cast<uint32_t>(triangles_.size() - 1);
        Link(t);
        Link(last - 1);
        Link(last);
        Legalise({Key(tri.v[0], tri.v[1]), Key(tri.v[1], tri.v[2]), Key(tri.v[2], tri.v[0])});
        return true;
    }
    return false;
}

}  // namespace bw
