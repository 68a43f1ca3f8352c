/*
 * Turns a collider description into a Bullet shape with the scale multiplied into its dimensions
 * or vertices. BuildShape chooses between a box, a sphere, a convex hull and a triangle shape, and
 * the mesh builders gather points or triangles for it. Everything built is stored in the caller's
 * ShapeSet, so the returned pointer is borrowed and lasts only as long as that set keeps the
 * shape.
 */
#include "platform/physics/BulletShapes.h"

#include <BulletCollision/Gimpact/btGImpactShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/ConvexHullPoints.h"
#include "platform/physics/ReducedTriangles.h"

namespace bw {
namespace {

// The returned pointer survives later growth of the list, since the list moves the owning pointers
// and not the shapes.
btCollisionShape* Keep(ShapeSet& into, std::unique_ptr<btCollisionShape> shape) {
    into.shapes.push_back(std::move(shape));
    return into.shapes.back().get();
}

btCollisionShape* BuildHull(const Mesh& mesh, const glm::vec3& scale, ShapeSet& into) {
    auto hull = std::make_unique<btConvexHullShape>();
    // An even scale keeps the same vertices extreme, so points chosen ahead serve; a stretched piece has
    // its own, chosen after scaling.
    const bool even = scale.x > 0.0f && scale.x == scale.y && scale.y == scale.z;
    // A scale of (2, 2, 2) can use remembered points, while (2, 2, 1) or a mirrored (-1, -1, -1)
    // cannot. Small meshes are not remembered, so they also take the other branch, where
    // HullPoints returns all their vertices.
    if (std::optional<std::vector<glm::vec3>> ahead = even ? RememberedHullPoints(mesh) : std::nullopt) {
        for (const glm::vec3& p : *ahead) hull->addPoint(ToBt(p * scale), false);
    } else {
        std::vector<glm::vec3> scaled;
        scaled.reserve(mesh.positions.size());
        for (const glm::vec3& p : mesh.positions) scaled.push_back(p * scale);
        for (const glm::vec3& p : HullPoints(scaled)) hull->addPoint(ToBt(p), false);
    }
    // The points were added without updating the bounds, so the bounds are worked out once here
    // instead of after each point.
    hull->recalcLocalAabb();
    return Keep(into, std::move(hull));
}

// A detailed moving mesh meets others triangle by triangle every step; its reduced copy is enough to slide.
bool FillReducedTriangles(const Mesh& mesh, const glm::vec3& scale, size_t maxTriangles, btTriangleMesh& out) {
    const std::vector<glm::vec3> corners = ReducedTriangles(mesh, maxTriangles);
    // Every three corners in a row make one triangle.
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        out.addTriangle(ToBt(corners[i] * scale), ToBt(corners[i + 1] * scale), ToBt(corners[i + 2] * scale));
    return !corners.empty();
}

// The mesh must not be null; BuildShape checks that first. On failure nothing is added to the set.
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
    // The Bullet shape refers to this triangle data without copying it, so the set must hold the
    // data for as long as the shape is used.
    into.meshes.push_back(std::move(triangles));
    // The tree shape is meant for objects that do not move; a moving one needs the GImpact shape
    // below.
    if (!moving) return Keep(into, std::make_unique<btBvhTriangleMeshShape>(data, true));
    auto gimpact = std::make_unique<btGImpactMeshShape>(data);
    // GImpact needs its bounds brought up to date before the shape is used.
    gimpact->updateBound();
    return Keep(into, std::move(gimpact));
}

}  // namespace

// Triangles are numbered straight through the sub-meshes: after one with 2 triangles, the next
// starts at number 2. Leftover indices that do not make a full triangle are ignored. Triangles
// with an index out of range do not count towards the result.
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
    // Boxes and spheres look the same mirrored, so the sign is dropped for them; meshes get the
    // signed scale, which does mirror their vertices.
    const glm::vec3 absScale = glm::abs(scale);
    switch (desc.kind) {
        case ColliderShape::Kind::Box:
            // Bullet takes half extents: a size of 2 at scale 3 gives 3.
            return Keep(into, std::make_unique<btBoxShape>(ToBt(glm::abs(desc.size) * absScale * 0.5f)));
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 3) becomes 1.5.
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
