#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/slicer/Plane.h"

namespace bw {

class GameObject;

// On a cut-off glass or ceramic piece: breaks it into shards by random planes when it hits the table.
class Shatter : public Cloneable<Shatter> {
public:
    MaterialPtr crossMat;

    static constexpr int kMinIterations = 10;
    static constexpr int kMaxIterations = 14;  // inclusive
    static constexpr float kShardMass = 50.0f;
    static constexpr float kShardImpulse = 1000.0f;
    static constexpr int kShatterVibrationMs = 100;
    // Frames from the table hit to the shards: time for the split on the worker, the same on every run.
    static constexpr int kBreakFrames = 4;

    // Splits obj again and again; true when obj was cut (its pieces replace it and obj should go).
    bool ShatterObject(GameObject& obj, int iterations, const MaterialPtr& crossSectionMaterial);
    // A plane through positionOffset plus a random point in the unit sphere, with a random normal.
    static Plane GetRandomPlane(const glm::vec3& positionOffset);
    // The table hit: the break sounds at once, the piece is split (as ShatterObject would) on the slicer's
    // worker, and kBreakFrames frames later its shards replace it (waiting for the worker if it is late).
    void BreakOnTable(int iterations);
    // Blocks until every break requested so far has been handed to the main-thread queue (tests, benches).
    static void WaitForPendingBreaks();
    uint8_t ContactCallsAnswered() const override { return kCollisionEnterCall; }

protected:
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    // Where obj's cuts go: planes are drawn in world space, cut in obj's mesh space.
    struct Split {
        glm::vec3 origin;
        glm::mat4 toWorld;
        size_t capSubMesh;
    };
    // The slot the cut faces of every level share, or none when obj has no mesh.
    static std::optional<Split> SplitOf(const GameObject& obj, const MaterialPtr& crossSectionMaterial);
    // Shards for obj, then true; false when no plane cut it.
    bool ReplaceByShards(const GameObject& obj, const std::vector<MeshPtr>& shards,
                         const MaterialPtr& crossSectionMaterial, size_t capSubMesh);
    // A shard as a small rigid body under the toy, placed as obj, pushed sideways, in the break's group.
    void MakeShardObject(const GameObject& obj, const MeshPtr& shard, const MaterialPtr& crossSectionMaterial,
                         size_t capSubMesh, int group);

    // A break under way: the worker fills the shards, read once the worker is idle.
    struct PendingBreak {
        std::vector<MeshPtr> shards;
        size_t capSubMesh = 0;
        int frames = 0;
    };
    std::shared_ptr<PendingBreak> pending_;
};

}  // namespace bw
