#include "platform/physics/BulletShapes.h"

#include <BulletCollision/Gimpact/btGImpactShape.h>

#include <cmath>

#include "platform/core/Log.h"

namespace bw {
namespace {

btCollisionShape* Keep(ShapeSet& into, std::unique_ptr<btCollisionShape> shape) {
    into.shapes.push_back(std::move(shape));
    return into.shapes.back().get();
}

btCollisionShape* BuildHull(const Mesh& mesh, const glm::vec3& scale, ShapeSet& into) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& p : mesh.positions) hull->addPoint(ToBt(p * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    return Keep(into, std::move(hull));
}

btCollisionShape* BuildTriangleShape(const Mesh& mesh, const glm::vec3& scale, bool moving, ShapeSet& into) {
    auto triangles = std::make_unique<btTriangleMesh>();
    if (!FillTriangles(mesh, scale, *triangles)) {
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
            out.addTriangle(ToBt(mesh.positions[subMesh[i]] * scale),
                            ToBt(mesh.positions[subMesh[i + 1]] * scale),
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
            return desc.convex ? BuildHull(*desc.mesh, scale, into)
                               : BuildTriangleShape(*desc.mesh, scale, moving, into);
    }
    return nullptr;
}

}  // namespace bw
