#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "platform/render/Mesh.h"

namespace bw {

class Collider;
class Rigidbody;

// Layers the scene set-up fixes; the others (0..31) are free.
constexpr int kTableLayer = 11;
constexpr int kPiecesLayer = 12;
constexpr int kCounterLayer = 14;
constexpr int kStarsLayer = 15;
constexpr int kLayerCount = 32;
constexpr unsigned kAllLayers = 0xFFFFFFFFu;

// One ray hit. Pointers live until the end of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    int triangleIndex = -1;       // mesh colliders: index over all sub-meshes in order; else -1
    glm::vec3 barycentric{0.0f};  // weights of the hit triangle's three corners
};

// Project-wide physics settings and queries of the current PhysicsWorld. Queries without a world find
// nothing.
class Physics {
public:
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& metresPerSecondSquared);
    // Whether queries report trigger colliders (true by default).
    static inline bool queriesHitTriggers = true;

    // Colliders on layers a and b stop (or start again) touching each other; triggers included.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Nearest hit along a ray; dir need not be unit length.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance = 1e6f,
                                             unsigned layerMask = kAllLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& dir, float maxDistance = 1e6f,
                                              unsigned layerMask = kAllLayers);
    // Colliders touching an oriented box or a sphere (world units), each once.
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                             unsigned layerMask = kAllLayers);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask = kAllLayers);

    // Works out the hull a convex MeshCollider of this mesh collides with, from any thread: a worker that
    // makes many pieces at once does it, so that their bodies are quick to build. The mesh must stay as it
    // is; a changed mesh has its hull worked out again when needed.
    static void PrepareConvexHull(const MeshPtr& mesh);

    // Resets gravity and the layer matrix (tests, a new run).
    static void ResetSettings();
};

}  // namespace bw
