#include "platform/physics/BulletShapes.h"

#include <BulletCollision/Gimpact/btGImpactShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/ReducedTriangles.h"

namespace bw {
namespace {

btCollisionShape* Keep(ShapeSet& into, std::unique_ptr<btCollisionShape> shape) {
    into.shapes.push_back(std::move(shape));
    return into.shapes.back().get();
}

// Every contact query walks all hull points, so the hull of a detailed mesh keeps only the vertices that are
// extreme along a fixed spread of directions: at most this many, close to the full hull of a small piece.
constexpr int kMaxHullPoints = 48;

// Directions spread evenly over the sphere (a golden-angle spiral), the same for every hull.
const std::vector<glm::vec3>& HullDirections() {
    static const std::vector<glm::vec3> directions = [] {
        std::vector<glm::vec3> out;
        const float goldenAngle = 3.14159265f * (3.0f - std::sqrt(5.0f));
        for (int i = 0; i < kMaxHullPoints; ++i) {
            const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / kMaxHullPoints;
            const float r = std::sqrt(1.0f - y * y);
            const float a = goldenAngle * static_cast<float>(i);
            out.emplace_back(r * std::cos(a), y, r * std::sin(a));
        }
        return out;
    }();
    return directions;
}

// Indices of the vertices extreme along some spread direction, each once.
std::vector<size_t> ExtremeVertices(const std::vector<glm::vec3>& points) {
    std::vector<size_t> chosen;
    for (const glm::vec3& direction : HullDirections()) {
        size_t best = 0;
        float bestDot = glm::dot(points[0], direction);
        for (size_t i = 1; i < points.size(); ++i) {
            const float d = glm::dot(points[i], direction);
            if (d > bestDot) {
                best = i;
                bestDot = d;
            }
        }
        if (std::find(chosen.begin(), chosen.end(), best) == chosen.end()) chosen.push_back(best);
    }
    return chosen;
}

btCollisionShape* BuildHull(const Mesh& mesh, const glm::vec3& scale, ShapeSet& into) {
    auto hull = std::make_unique<btConvexHullShape>();
    if (mesh.positions.size() <= static_cast<size_t>(kMaxHullPoints)) {
        for (const glm::vec3& p : mesh.positions) hull->addPoint(ToBt(p * scale), false);
    } else {
        // Scaling first keeps the chosen vertices extreme for a stretched piece too.
        std::vector<glm::vec3> scaled;
        scaled.reserve(mesh.positions.size());
        for (const glm::vec3& p : mesh.positions) scaled.push_back(p * scale);
        for (size_t i : ExtremeVertices(scaled)) hull->addPoint(ToBt(scaled[i]), false);
    }
    hull->recalcLocalAabb();
    return Keep(into, std::move(hull));
}

// A detailed moving mesh meets others triangle by triangle every step; its reduced copy is enough to slide.
bool FillReducedTriangles(const Mesh& mesh, const glm::vec3& scale, size_t maxTriangles, btTriangleMesh& out) {
    const std::vector<glm::vec3> corners = ReducedTriangles(mesh, maxTriangles);
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        out.addTriangle(ToBt(corners[i] * scale), ToBt(corners[i + 1] * scale), ToBt(corners[i + 2] * scale));
    return !corners.empty();
}

btCollisionShape* BuildTriangleShape(const ColliderShape& desc, const glm::vec3& scale, bool moving, ShapeSet& into) {
    const Mesh& mesh = *desc.mesh;
    auto triangles = std::make_unique<btTriangleMesh>();
    const bool reduce = moving && desc.maxMovingTriangles > 0;
    if (!(reduce ? FillReducedTriangles(mesh, scale, desc.maxMovingTriangles, *triangles)
                 : FillTriangles(mesh, scale, *triangles))) {
        log::Warning("mesh collider: mesh \"" + mesh.name + "\" has no triangles");
        return nullptr;
    }
    btTriangleMesh* data = triangles.get();
    into.meshes.push_back(std::move(triangles));
    if (!moving) return Keep(into, std::make_unique<btBvhTriangleMeshShape>(data, true));
    auto gimpact = std::make_unique<btGImpactMeshShape>(data);
    gimpact->updateBound();
    return Keep(into, std::move(gimpact));
}

}  // namespace

bool FillTriangles(const Mesh& mesh, const glm::vec3& scale, btTriangleMesh& out) {
    const size_t vertexCount = mesh.positions.size();
    bool any = false;
    for (const auto& subMesh : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            if (subMesh[i] >= vertexCount || subMesh[i + 1] >= vertexCount || subMesh[i + 2] >= vertexCount) {
                out.addTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});  // keeps triangle numbering intact
                continue;
            }
            out.addTriangle(ToBt(mesh.positions[subMesh[i]] * scale), ToBt(mesh.positions[subMesh[i + 1]] * scale),
                            ToBt(mesh.positions[subMesh[i + 2]] * scale));
            any = true;
        }
    }
    return any;
}

btCollisionShape* BuildShape(const ColliderShape& desc, const glm::vec3& scale, bool moving, ShapeSet& into) {
    const glm::vec3 absScale = glm::abs(scale);
    switch (desc.kind) {
        case ColliderShape::Kind::Box:
            return Keep(into, std::make_unique<btBoxShape>(ToBt(glm::abs(desc.size) * absScale * 0.5f)));
        case ColliderShape::Kind::Sphere: {
            const float largest = std::max(absScale.x, std::max(absScale.y, absScale.z));
            return Keep(into, std::make_unique<btSphereShape>(std::abs(desc.radius) * largest));
        }
        case ColliderShape::Kind::Mesh:
            if (!desc.mesh || desc.mesh->positions.empty()) {
                log::Warning("mesh collider without a mesh: nothing to collide with");
                return nullptr;
            }
            return desc.convex ? BuildHull(*desc.mesh, scale, into) : BuildTriangleShape(desc, scale, moving, into);
    }
    return nullptr;
}

}  // namespace bw
