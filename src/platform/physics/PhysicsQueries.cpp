// Ray casts and overlap tests against the current world.
#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// Decides whether a query may see an object. Objects without a tag or owner, and those with
// softTouches set, stay out. The range test on the layer also keeps the shift below it defined.
bool Queryable(const btCollisionObject* object, unsigned layerMask) {
    const ObjectTag* tag = TagOf(object);
    if (!tag || !tag->owner || tag->softTouches) return false;
    const int layer = tag->owner->layer;
    if (layer < 0 || layer >= kLayerCount || ((layerMask >> layer) & 1u) == 0) return false;
    return !tag->trigger || Physics::queriesHitTriggers;
}

// One hit as Bullet reports it. The fraction runs from 0 at the ray's start to 1 at its end;
// triangleIndex is -1 when Bullet gives no shape info.
struct RawHit {
    const btCollisionObject* object;
    float fraction;
    glm::vec3 normal;
    int triangleIndex;
};

// Gathers each hit instead of the nearest. m_closestHitFraction stays at its initial 1, so Bullet
// does not shorten the ray, and hits arrive in no useful order; Cast sorts them.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    explicit RayCollector(unsigned mask) : mask_(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Queryable(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 normal = r.m_hitNormalLocal;
        // Only the basis is applied, because a normal is a direction and must not be translated.
        if (!normalInWorldSpace) normal = r.m_collisionObject->getWorldTransform().getBasis() * normal;
        const int triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_collisionObject, r.m_hitFraction, glm::normalize(ToGlm(normal)), triangle});
        return m_closestHitFraction;  // keep going: every hit is wanted
    }
    std::vector<RawHit> hits;

private:
    unsigned mask_;
};

// The world to query, or null. Flush runs first so that colliders and bodies already marked dirty
// are rebuilt before the query looks at them.
PhysicsWorld::Impl* CurrentImpl() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return nullptr;
    world->impl().Flush();
    return &world->impl();
}

// The three corners of triangle index (counted over all sub-meshes) in world space.
bool TriangleCorners(const Mesh& mesh, const Transform& t, int index, std::array<glm::vec3, 3>& out) {
    for (const auto& subMesh : mesh.subMeshes) {
        const int count = static_cast<int>(subMesh.size() / 3);
        // With sub-meshes of 10 and 6 triangles, index 12 skips the first and becomes triangle 2
        // of the second. The index must not be negative; MakeHit checks that.
        if (index >= count) {
            index -= count;
            continue;
        }
        const glm::mat4 toWorld = t.LocalToWorldMatrix();
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = subMesh[index * 3 + k];
            if (v >= mesh.positions.size()) return false;
            out[k] = glm::vec3(toWorld * glm::vec4(mesh.positions[v], 1.0f));
        }
        return true;
    }
    return false;
}

// Solves p = c0 + v * e0 + w * e1 through dot products; the weights follow the corner order and
// sum to 1. For corners (0,0,0), (1,0,0), (0,1,0) and p = (0.25, 0.5, 0), v is 0.25 and w is 0.5,
// giving (0.25, 0.25, 0.5).
glm::vec3 Barycentric(const std::array<glm::vec3, 3>& c, const glm::vec3& p) {
    const glm::vec3 e0 = c[1] - c[0], e1 = c[2] - c[0], d = p - c[0];
    const float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
    const float d20 = glm::dot(d, e0), d21 = glm::dot(d, e1);
    const float denominator = d00 * d11 - d01 * d01;
    // The denominator is the square of twice the area. A triangle with almost none gives its first
    // corner all the weight instead of dividing by nearly zero.
    if (std::abs(denominator) < 1e-12f) return {1.0f, 0.0f, 0.0f};
    const float v = (d11 * d20 - d01 * d21) / denominator;
    const float w = (d00 * d21 - d01 * d20) / denominator;
    return {1.0f - v - w, v, w};
}

// On a body of several colliders Bullet names the child ambiguously; the one whose bounds hold the point
// wins.
Collider* ColliderAt(const PhysicsWorld::Impl& impl, const btCollisionObject* object, const glm::vec3& point) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return impl.ColliderOf(object, -1);
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        btVector3 min, max;
        // These are world-aligned bounds, so those of neighbouring children can overlap; the first
        // child in compound order that holds the point is taken.
        compound->getChildShape(i)->getAabb(object->getWorldTransform() * compound->getChildTransform(i), min, max);
        // The hit point lies on a surface, often right on the bounds, so a slack of 1e-3 absorbs
        // rounding.
        if (btVector3 p = ToBt(point); p.x() >= min.x() - 1e-3f && p.y() >= min.y() - 1e-3f &&
                                       p.z() >= min.z() - 1e-3f && p.x() <= max.x() + 1e-3f &&
                                       p.y() <= max.y() + 1e-3f && p.z() <= max.z() + 1e-3f) {
            return impl.ColliderOf(object, i);
        }
    }
    return impl.ColliderOf(object, -1);
}

RaycastHit MakeHit(const PhysicsWorld::Impl& impl, const RawHit& raw, const glm::vec3& from, const glm::vec3& to) {
    RaycastHit hit;
    // The fraction gives both point and distance: 0.25 of a ray 10 long is a hit 2.5 from the
    // origin.
    hit.point = from + (to - from) * raw.fraction;
    hit.normal = raw.normal;
    hit.distance = glm::length(to - from) * raw.fraction;
    hit.collider = ColliderAt(impl, raw.object, hit.point);
    hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
    const auto* mesh = dynamic_cast<const MeshCollider*>(hit.collider);
    std::array<glm::vec3, 3> corners;
    // A mesh with a triangle limit on a body counts as reduced, so its triangle index is not
    // looked up in sharedMesh. Convex meshes are left out below as well, since they collide as a
    // hull.
    const bool reduced = mesh && mesh->maxMovingTriangles > 0 && hit.rigidbody;
    if (mesh && !mesh->convex && !reduced && mesh->sharedMesh && raw.triangleIndex >= 0 &&
        TriangleCorners(*mesh->sharedMesh, mesh->transform(), raw.triangleIndex, corners)) {
        hit.triangleIndex = raw.triangleIndex;
        hit.barycentric = Barycentric(corners, hit.point);
    }
    return hit;
}

std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, unsigned mask) {
    PhysicsWorld::Impl* impl = CurrentImpl();
    // A zero direction cannot be normalised. The negated comparison turns away a NaN distance
    // along with zero and negative ones.
    if (!impl || glm::length(dir) <= 0.0f || !(maxDistance > 0.0f)) return {};
    // The cap keeps the end point finite even when the caller passes infinity.
    const glm::vec3 to = origin + glm::normalize(dir) * std::min(maxDistance, 1e6f);
    RayCollector collector(mask);
    impl->world().rayTest(ToBt(origin), ToBt(to), collector);
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    for (const RawHit& raw : collector.hits) {
        RaycastHit hit = MakeHit(*impl, raw, origin, to);
        // Hits that lead to no collider are dropped, so callers can use hit.collider without a
        // null check.
        if (hit.collider) hits.push_back(hit);
    }
    return hits;
}

// Bullet calls back once per contact point, so a box resting on a floor may report several; seen_
// lets each collider into found once.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorld::Impl& impl, unsigned mask) : impl_(impl), mask_(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Queryable(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but still apart. Only a distance of zero or
        // less counts as touching.
        if (point.getDistance() > 0.0f) return 0;
        // The probe may come as either of the two objects. It is the one without a tag, and the
        // index of the other side picks the collider.
        const bool firstIsQuery = TagOf(w0->getCollisionObject()) == nullptr;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = impl_.ColliderOf(other, firstIsQuery ? index1 : index0);
        if (c && seen_.insert(c).second) found.push_back(c);
        return 0;
    }
    std::vector<Collider*> found;

private:
    const PhysicsWorld::Impl& impl_;
    unsigned mask_;
    std::unordered_set<Collider*> seen_;
};

// The probe is never added to the world, and it borrows the caller's shape for this call only.
std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, unsigned mask) {
    PhysicsWorld::Impl* impl = CurrentImpl();
    if (!impl) return {};
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(*impl, mask);
    impl->world().contactTest(&probe, collector);
    return collector.found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                           unsigned layerMask) {
    // Collects and sorts all hits to return the first, so it costs as much as RaycastAll.
    std::vector<RaycastHit> hits = Cast(origin, dir, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                            unsigned layerMask) {
    return Cast(origin, dir, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, unsigned layerMask) {
    // Negative half extents, such as those from a mirrored scale, count as positive; OverlapSphere
    // treats its radius alike.
    btBoxShape box(ToBt(glm::abs(halfExtents)));
    return Overlap(box, btTransform(ToBt(rotation), ToBt(center)), layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask) {
    btSphereShape sphere(std::abs(radius));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask);
}

}  // namespace bw
