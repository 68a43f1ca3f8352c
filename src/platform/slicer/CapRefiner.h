#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace bw {

// Gives a triangulated cut face points inside it, on a grid `spacing` apart, and keeps its triangles well
// shaped with Delaunay edge flips that never cross the face's outline. A face made of its outline alone is a
// fan of long slivers; with inner points it can bend smoothly and its normals blend into a glossy surface.
class CapRefiner {
public:
    // `triangles` are counter-clockwise point ids into `points`; new points are appended to `points` and the
    // triangles are rewritten. Nothing changes when spacing is not positive.
    void Refine(std::vector<glm::dvec2>& points, std::vector<uint32_t>& triangles, double spacing);
    // After a Refine that added points: for every point, the direction out of the face to its nearest outline (unit, in
    // plane coordinates) and how near it is, 1 on the outline falling to 0 at `reach` inside. Lets a face's normals
    // round over at its edge.
    void EdgeNearness(size_t pointCount, double reach, std::vector<glm::dvec2>& outward,
                      std::vector<double>& nearness) const;

private:
    struct Triangle {
        uint32_t v[3];
    };

    void Load(const std::vector<uint32_t>& triangles);
    void Link(uint32_t t);
    void Unlink(uint32_t t);
    // Flips edges until each one passes the in-circle test; the outline's edges stay.
    void Legalise(std::vector<uint64_t> edges);
    bool Insert(const glm::dvec2& p, double spacing);
    bool NearOutline(const glm::dvec2& p, double distance) const;

    std::vector<glm::dvec2>* points_ = nullptr;
    std::vector<Triangle> triangles_;
    // Directed edge (from, to) -> the triangle that has it.
    std::unordered_map<uint64_t, uint32_t> edges_;
    std::vector<uint64_t> outline_;
    bool refined_ = false;  // the state above belongs to the last Refine's face
};

}  // namespace bw
