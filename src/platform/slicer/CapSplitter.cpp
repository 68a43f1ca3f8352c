#include "platform/slicer/CapSplitter.h"

#include <algorithm>
#include <numeric>

namespace bw {
namespace {

// A cut this close to lying in the face (squared sine of the angle between them) is not split along.
constexpr double kMinCrossing = 0.25;

}  // namespace

bool CapSplitter::Split(const Face& face, std::span<const Plane> cuts, float epsilon) {
    added_.clear();
    segments_.assign(face.outline.begin(), face.outline.end());
    strip_.assign(segments_.size(), 0);
    bool split = cuts.size() <= kMaxCuts;
    for (size_t k = 0; split && k < cuts.size(); ++k) split = SplitAlong(face, cuts[k], epsilon);
    if (!split) {
        face.coords.resize(face.points.Count());
        added_.clear();
        return false;
    }
    Group();
    return true;
}

bool CapSplitter::SplitAlong(const Face& face, const Plane& cut, float epsilon) {
    const glm::dvec3 normal(cut.normal);
    // The cut's upper side, and the way the upper strip's new edges run along the cut.
    inward_ = glm::dvec2(glm::dot(normal, face.u), glm::dot(normal, face.v));
    if (glm::dot(inward_, inward_) < kMinCrossing) return false;
    along_ = glm::dvec2(inward_.y, -inward_.x) * static_cast<double>(face.winding);
    distance_.resize(face.coords.size());
    side_.resize(face.coords.size());
    for (uint32_t id = 0; id < face.coords.size(); ++id) Measure(face, cut, epsilon, id);
    CutCrossings(face, cut, epsilon);
    if (!Sort(face) || !Close(face)) return false;
    strip_.swap(next_);
    segments_.insert(segments_.end(), closing_.begin(), closing_.end());
    strip_.insert(strip_.end(), closingStrip_.begin(), closingStrip_.end());
    return true;
}

// Segments with ends on either side of the cut are split where the cut will split the edge they lie on.
void CapSplitter::CutCrossings(const Face& face, const Plane& cut, float epsilon) {
    const size_t count = segments_.size();
    for (size_t i = 0; i < count; ++i) {
        const CutSegment s = segments_[i];
        if (side_[s.from] * side_[s.to] >= 0) continue;
        const glm::vec3 crossing =
            CrossEdge(Position(face, s.from), distance_[s.from], Position(face, s.to), distance_[s.to]).position;
        const auto id = static_cast<uint32_t>(face.points.Count() + added_.size());
        added_.push_back(crossing);
        const glm::dvec3 p(crossing);
        face.coords.push_back({glm::dot(p, face.u), glm::dot(p, face.v)});
        distance_.resize(face.coords.size());
        side_.resize(face.coords.size());
        Measure(face, cut, epsilon, id);
        segments_[i].to = id;
        segments_.push_back({id, s.to});
        strip_.push_back(strip_[i]);
    }
}

// Every segment goes to the strip on its side of the cut; one lying along the cut goes to the side the face
// is on. Points on the cut are noted, with how far along it they lie.
bool CapSplitter::Sort(const Face& face) {
    next_.resize(segments_.size());
    onLine_.clear();
    runs_.clear();
    for (size_t i = 0; i < segments_.size(); ++i) {
        const CutSegment s = segments_[i];
        const int8_t from = side_[s.from], to = side_[s.to];
        int side = from != 0 ? from : to;
        if (side == 0) {
            const glm::dvec2 d = face.coords[s.to] - face.coords[s.from];
            const double lean = (d.x * inward_.y - d.y * inward_.x) * face.winding;
            if (lean == 0.0) return false;
            side = lean > 0.0 ? 1 : -1;
            runs_.push_back({strip_[i], std::min(s.from, s.to), std::max(s.from, s.to)});
        }
        next_[i] = strip_[i] * 2 + (side > 0 ? 1 : 0);
        if (from == 0) onLine_.push_back({strip_[i], glm::dot(face.coords[s.from], along_), s.from});
        if (to == 0) onLine_.push_back({strip_[i], glm::dot(face.coords[s.to], along_), s.to});
    }
    return true;
}

// Between two neighbouring points on the cut, where the face goes on across it, each strip gets an edge:
// the upper one along `along_`, the lower one back.
bool CapSplitter::Close(const Face& face) {
    std::sort(onLine_.begin(), onLine_.end(), [](const OnLine& a, const OnLine& b) {
        if (a.strip != b.strip) return a.strip < b.strip;
        return a.along != b.along ? a.along < b.along : a.point < b.point;
    });
    auto same = [](const OnLine& a, const OnLine& b) { return a.strip == b.strip && a.point == b.point; };
    onLine_.erase(std::unique(onLine_.begin(), onLine_.end(), same), onLine_.end());
    closing_.clear();
    closingStrip_.clear();
    size_t runsMet = 0;
    bool gathered = false;
    for (size_t k = 0; k + 1 < onLine_.size(); ++k) {
        const OnLine& p = onLine_[k];
        const OnLine& q = onLine_[k + 1];
        if (p.strip != q.strip) continue;
        if (!(p.along < q.along)) return false;
        const uint32_t lo = std::min(p.point, q.point), hi = std::max(p.point, q.point);
        if (std::any_of(runs_.begin(), runs_.end(),
                        [&](const Run& r) { return r.strip == p.strip && r.a == lo && r.b == hi; })) {
            ++runsMet;
            continue;
        }
        // The cuts are made strip by strip, so the points on this one mostly share one strip.
        if (!gathered || edgesStrip_ != p.strip) Gather(face, p.strip);
        gathered = true;
        edgesStrip_ = p.strip;
        if (!Inside((face.coords[p.point] + face.coords[q.point]) * 0.5)) continue;
        closing_.push_back({p.point, q.point});
        closingStrip_.push_back(p.strip * 2 + 1);
        closing_.push_back({q.point, p.point});
        closingStrip_.push_back(p.strip * 2);
    }
    // A run passing other points on the cut would leave part of the cut undecided.
    return runsMet == runs_.size();
}

// The strip's segments in the cut's frame (across it, along it), for Inside.
void CapSplitter::Gather(const Face& face, uint32_t strip) {
    auto local = [&](const glm::dvec2& q) { return glm::dvec2(glm::dot(q, inward_), glm::dot(q, along_)); };
    edges_.clear();
    for (size_t i = 0; i < segments_.size(); ++i) {
        if (strip_[i] == strip)
            edges_.push_back({local(face.coords[segments_[i].from]), local(face.coords[segments_[i].to])});
    }
}

// Even-odd over the gathered segments, with a ray across the cut (so it meets no segment lying along it).
bool CapSplitter::Inside(const glm::dvec2& point) const {
    const glm::dvec2 p(glm::dot(point, inward_), glm::dot(point, along_));
    bool inside = false;
    for (const auto& [a, b] : edges_) {
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

void CapSplitter::Measure(const Face& face, const Plane& cut, float epsilon, uint32_t id) {
    distance_[id] = cut.SignedDistance(Position(face, id));
    side_[id] = SideOf(distance_[id], epsilon);
}

glm::vec3 CapSplitter::Position(const Face& face, uint32_t id) const {
    return id < face.points.Count() ? face.points.Positions()[id] : added_[id - face.points.Count()];
}

void CapSplitter::Group() {
    order_.resize(segments_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return strip_[a] < strip_[b]; });
    sorted_.clear();
    starts_.clear();
    for (size_t k = 0; k < order_.size(); ++k) {
        if (k == 0 || strip_[order_[k]] != strip_[order_[k - 1]]) starts_.push_back(static_cast<uint32_t>(k));
        sorted_.push_back(segments_[order_[k]]);
    }
    starts_.push_back(static_cast<uint32_t>(sorted_.size()));
}

}  // namespace bw
