/*
 * Closes the opening a plane leaves in a mesh piece by building a flat face from the cut's
 * directed segments. Points are projected to 2D, segments chained into loops, loops sorted into
 * outlines and holes, and the area triangulated, refined and appended to the piece. With later
 * cuts given, the face may be divided into strips first. The steps pass their data through shared
 * member buffers, and each TraceLoops replaces the loops before it, so the order in Build matters.
 */
#include "platform/slicer/CapBuilder.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

// Marks an absent segment, path position or vertex.
constexpr uint32_t kNone = UINT32_MAX;

// A loop whose area is this small against its extent has no usable orientation or inside.
constexpr double kDegenerateArea = 1e-10;
// How far a rounded cut face's normals lean out at its very edge (as a share of the face normal).
constexpr double kEdgeLean = 0.9;

}  // namespace

// Returns how many chains did not close. Those of three or more points are still capped, with a
// straight edge from last point to first.
size_t CapBuilder::Build(const CutPoints& points, const std::vector<CutSegment>& segments, const Plane& plane,
                         bool upper, const SliceSettings& settings, std::span<const Plane> laterCuts, Mesh& piece,
                         size_t subMesh) {
    Project(points, plane);
    splitter_.Clear();
    size_t open = TraceLoops(segments, points.Count());
    Nest();
    // Needs the bounds from Nest, and must come before the strips replace the loops, so that
    // fitted UVs span the whole face.
    Extent();
    triangles_.clear();
    // Inner points would be joined across the strips' edges.
    const bool split = open == 0 && !laterCuts.empty() && settings.capInnerSpacing <= 0.0f;
    if (!split || !TriangulateStrips(points, laterCuts, settings.epsilon)) {
        if (split) {
            // The strip attempt may have overwritten the face's loops.
            TraceLoops(segments, points.Count());
            Nest();
        }
        Triangulate();
    }
    refiner_.Refine(coords_, triangles_, static_cast<double>(settings.capInnerSpacing));
    Emit(points, plane, upper, settings, piece, subMesh);
    return open;
}

// Plane coordinates with (u, v, normal) right-handed, so counter-clockwise in 2D faces +normal.
void CapBuilder::Project(const CutPoints& points, const Plane& plane) {
    glm::dvec3 n(plane.normal);
    // The helper axis must not be nearly parallel to the normal, or the cross product would be too
    // short to normalize. Normal (0, 1, 0) takes the x axis, giving u = (0, 0, -1) and v = (-1, 0,
    // 0); u x v is the normal again.
    glm::dvec3 axis = std::abs(n.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    u_ = glm::normalize(glm::cross(n, axis));
    v_ = glm::cross(n, u_);
    coords_.resize(points.Count());
    for (size_t i = 0; i < points.Count(); ++i) {
        glm::dvec3 p(points.Positions()[i]);
        coords_[i] = {glm::dot(p, u_), glm::dot(p, v_)};
    }
}

// Segments that run both ways between the same points are inner edges (a ridge touching the plane, two
// faces lying in it) and cancel. The rest are chained into loops; a chain that comes back to a point it
// already passed splits off a lobe there, so loops touching at a point stay separate simple loops.
size_t CapBuilder::TraceLoops(const std::vector<CutSegment>& segments, size_t pointCount) {
    // A counting sort groups segments by start point: those leaving p fill outSegments_ from
    // outStart_[p] up to outStart_[p + 1]. Starts 0, 2, 0 over three points give offsets 0, 2, 2,
    // 3 and the order 0, 2, 1.
    outStart_.assign(pointCount + 1, 0);
    for (const CutSegment& s : segments) ++outStart_[s.from + 1];
    for (size_t i = 0; i < pointCount; ++i) outStart_[i + 1] += outStart_[i];
    outSegments_.resize(segments.size());
    pathIndex_.assign(outStart_.begin(), outStart_.end() - 1);  // fill cursors for now
    for (uint32_t s = 0; s < segments.size(); ++s) outSegments_[pathIndex_[segments[s].from]++] = s;

    done_.assign(segments.size(), 0);
    // Finds the first unused segment leaving `point`; kNone as `to` accepts any end.
    auto freeFrom = [&](uint32_t point, uint32_t to) {
        for (uint32_t k = outStart_[point]; k < outStart_[point + 1]; ++k) {
            uint32_t s = outSegments_[k];
            if (!done_[s] && (to == kNone || segments[s].to == to)) return s;
        }
        return kNone;
    };
    for (uint32_t s = 0; s < segments.size(); ++s) {
        if (done_[s]) continue;
        // Zero-length segments are dropped first, so none can be found as its own twin below.
        if (segments[s].from == segments[s].to) {
            done_[s] = 1;
            continue;
        }
        // Cancels one for one: two segments A to B and one B to A leave a single A to B.
        uint32_t twin = freeFrom(segments[s].to, segments[s].from);
        if (twin != kNone) done_[s] = done_[twin] = 1;
    }

    // Open chains (an open mesh) are traced from their first point, so each one closes as a whole.
    inDegree_.assign(pointCount, 0);
    // Only surviving segments count, so a cancelled one cannot hide the start of an open chain.
    for (uint32_t s = 0; s < segments.size(); ++s) inDegree_[segments[s].to] += done_[s] ? 0 : 1;

    pathIndex_.assign(pointCount, kNone);
    path_.clear();
    loopPoints_.clear();
    loops_.clear();
    size_t open = 0;
    // Goes over the segments twice. The first pass starts only at points nothing leads to, the
    // second takes whatever is left, such as closed loops. With four segments, k = 5 is segment 1
    // on the second pass.
    for (uint32_t k = 0; k < 2 * segments.size(); ++k) {
        const uint32_t s = k % static_cast<uint32_t>(segments.size());
        if (k < segments.size() && inDegree_[segments[s].from] != 0) continue;
        for (uint32_t cur = s; !done_[cur];) {
            done_[cur] = 1;
            pathIndex_[segments[cur].from] = static_cast<uint32_t>(path_.size());
            path_.push_back(segments[cur].from);
            uint32_t at = segments[cur].to;
            // The path has met itself. For A B C D and a segment D to B, the loop B C D is cut
            // off, A stays, and the walk goes on from B.
            if (pathIndex_[at] != kNone) {
                EndLoop(pathIndex_[at]);
                if (path_.empty()) break;
            }
            cur = freeFrom(at, kNone);
            if (cur == kNone) {
                // Nothing leads on, so the chain is open; its end point has not been stored yet
                // and is added before closing.
                ++open;
                path_.push_back(at);
                EndLoop(0);
                break;
            }
        }
    }
    return open;
}

// Moves the path from position `from` onwards into a new loop. Fewer than three points enclose no
// area and make no loop, but are still unwound, so that later chains can pass those points again.
void CapBuilder::EndLoop(size_t from) {
    size_t count = path_.size() - from;
    if (count >= 3) {
        loops_.push_back({static_cast<uint32_t>(loopPoints_.size()), static_cast<uint32_t>(count), 0.0, {}, {}});
        loopPoints_.insert(loopPoints_.end(), path_.begin() + static_cast<std::ptrdiff_t>(from), path_.end());
    }
    for (size_t i = from; i < path_.size(); ++i) pathIndex_[path_[i]] = kNone;
    path_.resize(from);
}

// Casts a ray towards +x and flips at each edge crossed; needs the bounds set by Nest. In a square
// from (0, 0) to (2, 2), point (1, 1) crosses only the right edge, so it is inside.
bool CapBuilder::Contains(const Loop& loop, const glm::dvec2& p) const {
    if (p.x < loop.lo.x || p.x > loop.hi.x || p.y < loop.lo.y || p.y > loop.hi.y) return false;
    bool inside = false;
    const uint32_t* ids = loopPoints_.data() + loop.offset;
    for (uint32_t k = 0, prev = loop.count - 1; k < loop.count; prev = k++) {
        const glm::dvec2 a = coords_[ids[prev]], b = coords_[ids[k]];
        // The one-sided comparison counts a corner at the ray's height consistently and skips
        // horizontal edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool CapBuilder::IsDegenerate(const Loop& loop) const {
    glm::dvec2 extent = loop.hi - loop.lo;
    double size = std::max(extent.x, extent.y);
    // Relative to the squared longer side, so the test does not depend on scale: for a loop 10
    // long the limit is 1e-8.
    return std::abs(loop.area) <= kDegenerateArea * size * size;
}

// Even-odd nesting: the depth of a loop is how many loops contain it; odd depths are holes of the
// smallest containing loop one level up.
void CapBuilder::Nest() {
    for (Loop& loop : loops_) {
        const uint32_t* ids = loopPoints_.data() + loop.offset;
        loop.lo = loop.hi = coords_[ids[0]];
        double area = 0.0;
        for (uint32_t k = 0, prev = loop.count - 1; k < loop.count; prev = k++) {
            const glm::dvec2 a = coords_[ids[prev]], b = coords_[ids[k]];
            // Shoelace sum, positive for counter-clockwise loops; a unit square sums to 2 and is
            // halved below.
            area += a.x * b.y - b.x * a.y;
            loop.lo = glm::min(loop.lo, b);
            loop.hi = glm::max(loop.hi, b);
        }
        loop.area = area * 0.5;
    }
    // An edge's midpoint is tested instead of a corner, because loops may touch at a corner.
    auto sample = [&](const Loop& loop) {
        const uint32_t* ids = loopPoints_.data() + loop.offset;
        return (coords_[ids[0]] + coords_[ids[1]]) * 0.5;
    };
    auto encloses = [&](size_t outer, size_t inner) {
        return outer != inner && !IsDegenerate(loops_[outer]) && Contains(loops_[outer], sample(loops_[inner]));
    };
    for (size_t i = 0; i < loops_.size(); ++i) {
        // Depths accumulate, so Nest needs loops fresh from TraceLoops.
        for (size_t j = 0; j < loops_.size(); ++j) loops_[i].depth += encloses(j, i) ? 1 : 0;
    }
    for (size_t i = 0; i < loops_.size(); ++i) {
        Loop& hole = loops_[i];
        // An island inside a hole has depth 2 and gets no parent; it becomes an outline of its
        // own.
        if (hole.depth % 2 == 0 || IsDegenerate(hole)) continue;
        for (size_t j = 0; j < loops_.size(); ++j) {
            bool candidate = loops_[j].depth == hole.depth - 1 && encloses(j, i);
            if (candidate && (hole.parent < 0 || std::abs(loops_[j].area) < std::abs(loops_[hole.parent].area))) {
                hole.parent = static_cast<int>(j);
            }
        }
    }
}

void CapBuilder::Extent() {
    // Starting from a loop's corner keeps the origin from stretching the box.
    lo_ = hi_ = loops_.empty() ? glm::dvec2(0.0) : loops_.front().lo;
    for (const Loop& loop : loops_) {
        lo_ = glm::min(lo_, loop.lo);
        hi_ = glm::max(hi_, loop.hi);
    }
}

// Gives 1 when outlines run counter-clockwise and holes clockwise, -1 when all run the other way,
// and 0 when they disagree, one is degenerate or there are none.
int CapBuilder::Winding() const {
    int winding = 0;
    for (const Loop& loop : loops_) {
        if (IsDegenerate(loop)) return 0;
        const int own = (loop.area > 0.0) == (loop.depth % 2 == 0) ? 1 : -1;
        if (winding != 0 && own != winding) return 0;
        winding = own;
    }
    return winding;
}

// On failure the face's own points and loops are left for Triangulate to be traced again.
bool CapBuilder::TriangulateStrips(const CutPoints& points, std::span<const Plane> laterCuts, float epsilon) {
    const int winding = Winding();
    if (winding == 0) return false;
    outline_.clear();
    for (const Loop& loop : loops_) {
        const uint32_t* ids = loopPoints_.data() + loop.offset;
        // Edges come from the loops, not the raw segments, so cancelled pairs stay out.
        for (uint32_t k = 0, prev = loop.count - 1; k < loop.count; prev = k++) outline_.push_back({ids[prev], ids[k]});
    }
    const CapSplitter::Face face{points, coords_, u_, v_, outline_, winding};
    if (!splitter_.Split(face, laterCuts, epsilon)) return false;
    const std::vector<CutSegment>& segments = splitter_.Segments();
    const std::vector<uint32_t>& starts = splitter_.StripStarts();
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        strip_.assign(segments.begin() + starts[k], segments.begin() + starts[k + 1]);
        // Strips may use points the splitter added after the cut's own, hence coords_.size(). Each
        // strip's triangles join the same list.
        if (TraceLoops(strip_, coords_.size()) == 0) {
            Nest();
            Triangulate();
            continue;
        }
        // One open strip abandons the whole split: earlier strips' triangles and the added points
        // go, so the fallback starts from the cut's own points.
        triangles_.clear();
        coords_.resize(points.Count());
        splitter_.Clear();
        return false;
    }
    return true;
}

// Handles each outline together with its direct holes as one polygon, outline first.
void CapBuilder::Triangulate() {
    for (size_t i = 0; i < loops_.size(); ++i) {
        const Loop& outer = loops_[i];
        if (outer.parent >= 0) continue;
        ringPoints_.clear();
        rings_.clear();
        AppendRing(outer, true);
        for (const Loop& hole : loops_) {
            if (hole.parent == static_cast<int>(i)) AppendRing(hole, false);
        }
        triangulator_.Triangulate(coords_, ringPoints_, rings_, triangles_);
    }
}

void CapBuilder::AppendRing(const Loop& loop, bool counterClockwise) {
    rings_.push_back({static_cast<uint32_t>(ringPoints_.size()), loop.count});
    auto begin = loopPoints_.begin() + loop.offset;
    auto end = begin + loop.count;
    // Reverses a loop whose area sign disagrees with the wanted direction: outlines
    // counter-clockwise, holes clockwise.
    if ((loop.area < 0 && counterClockwise) || (loop.area > 0 && !counterClockwise)) {
        ringPoints_.insert(ringPoints_.end(), std::make_reverse_iterator(end), std::make_reverse_iterator(begin));
    } else {
        ringPoints_.insert(ringPoints_.end(), begin, end);
    }
}

void CapBuilder::Emit(const CutPoints& points, const Plane& plane, bool upper, const SliceSettings& settings,
                      Mesh& piece, size_t subMesh) {
    if (triangles_.empty()) return;
    // Only attributes the piece already carries are written, which keeps its arrays equally long.
    const bool hasNormals = !piece.normals.empty(), hasUvs = !piece.uvs.empty(), hasColors = !piece.colors.empty();
    const glm::vec3 normal = upper ? -plane.normal : plane.normal;
    refiner_.EdgeNearness(coords_.size(), static_cast<double>(settings.capEdgeRounding), outward_, nearness_);
    // A rounded edge: the normals near the outline lean out of the face, towards the piece's side.
    auto normalOf = [&](uint32_t id) {
        // Squaring concentrates the lean near the outline: nearness 1 leans by 0.9, nearness 0.5
        // by 0.225.
        const double lean = kEdgeLean * nearness_[id] * nearness_[id];
        const glm::dvec3 out = u_ * outward_[id].x + v_ * outward_[id].y;
        return glm::vec3(glm::normalize(glm::dvec3(normal) + out * lean));
    };

    // The floor avoids dividing by zero when the face has no width.
    const glm::dvec2 extent = glm::max(hi_ - lo_, glm::dvec2(1e-12));
    auto uvOf = [&](uint32_t id) {
        if (settings.capUv == CapUv::Planar) return glm::vec2(coords_[id]) * settings.uvScale;
        // Fits the face into the UV region: coordinate 3 in a box starting at 2 and 4 wide gives
        // 0.25, which a region from 0.5 to 1 maps to 0.625.
        glm::vec2 t((coords_[id] - lo_) / extent);
        return settings.uvRegionMin + t * (settings.uvRegionMax - settings.uvRegionMin);
    };

    const size_t most = piece.positions.size() + coords_.size();
    piece.positions.reserve(most);
    if (hasNormals) piece.normals.reserve(most);
    if (hasUvs) piece.uvs.reserve(most);
    if (hasColors) piece.colors.reserve(most);
    vertexOf_.assign(coords_.size(), kNone);
    // Points added inside the face lie in the plane at their plane coordinates.
    const glm::dvec3 onPlane = glm::dvec3(plane.normal) * static_cast<double>(plane.distance);
    const std::vector<glm::vec3>& added = splitter_.Added();
    auto position = [&](uint32_t id) {
        // Ids run through the cut's points, then the splitter's, then inner ones. The first two
        // use stored positions, so the rim matches the cut exactly instead of being recomputed.
        if (id < points.Count()) return points.Positions()[id];
        if (id - points.Count() < added.size()) return added[id - points.Count()];
        return glm::vec3(onPlane + u_ * coords_[id].x + v_ * coords_[id].y);
    };
    // Creates a vertex on first use and shares it among the cap's triangles; points no triangle
    // uses add nothing.
    auto vertex = [&](uint32_t id) {
        if (vertexOf_[id] != kNone) return vertexOf_[id];
        vertexOf_[id] = static_cast<uint32_t>(piece.positions.size());
        piece.positions.push_back(position(id));
        if (hasNormals) piece.normals.push_back(normalOf(id));
        if (hasUvs) piece.uvs.push_back(uvOf(id));
        if (hasColors) piece.colors.push_back(settings.capColor);
        return vertexOf_[id];
    };

    std::vector<uint32_t>& indices = piece.subMeshes[subMesh];
    indices.reserve(indices.size() + triangles_.size());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Triangles face +normal, but the upper piece's cap faces the other way, so its winding is
        // flipped.
        if (upper) std::swap(b, c);
        indices.insert(indices.end(), {vertex(a), vertex(b), vertex(c)});
    }
}

}  // namespace bw
