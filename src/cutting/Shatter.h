#pragma once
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

    // Splits obj again and again; true when obj was cut (its pieces replace it and obj should go).
    bool ShatterObject(GameObject& obj, int iterations, const MaterialPtr& crossSectionMaterial);
    // A plane through positionOffset plus a random point in the unit sphere, with a random normal.
    static Plane GetRandomPlane(const glm::vec3& positionOffset);

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Split {
        glm::vec3 origin;
        glm::mat4 toWorld;
        size_t capSubMesh;
    };
    // Cuts mesh by random planes down to `iterations` levels; the pieces no plane cut any more go to shards.
    bool SplitDown(const MeshPtr& mesh, const Split& split, int iterations, std::vector<MeshPtr>& shards);
    // A shard as a small rigid body under the toy, placed as obj, pushed sideways.
    void MakeShardObject(const GameObject& obj, const MeshPtr& shard, const MaterialPtr& crossSectionMaterial,
                         size_t capSubMesh);
};

}  // namespace bw
