#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/physics/ColliderShape.h"

namespace bw {

// The Bullet shapes behind one collision object, with the triangle data they point into.
struct ShapeSet {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    btCollisionShape* root = nullptr;
};

// A shape for desc with scale baked in, centred on the collider's origin (the centre offset is the
// caller's). Moving non-convex meshes become GImpact shapes (of a reduced copy when the desc asks for one). Null (and a
// log line) for an unusable mesh.
btCollisionShape* BuildShape(const ColliderShape& desc, const glm::vec3& scale, bool moving, ShapeSet& into);

// Fills the mesh's triangles, scaled, into a Bullet triangle mesh; false when there are none.
bool FillTriangles(const Mesh& mesh, const glm::vec3& scale, btTriangleMesh& out);

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace bw
