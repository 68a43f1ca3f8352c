#include "cutting/Shatter.h"

#include <algorithm>

#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/slicer/MeshSlicer.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

MeshSlicer& GlassSlicer() {
    static MeshSlicer slicer;
    return slicer;
}

// Pushes a new shard once it is simulated: a body joins the physics world at the step after it was made,
// so the push waits for the second fixed step of its life.
class ShardPush : public Component {
public:
    explicit ShardPush(const glm::vec3& force) : force_(force) {}

protected:
    void FixedUpdate() override {
        if (++steps_ < 2) return;
        if (auto* body = GetComponent<Rigidbody>()) body->AddForce(force_, ForceMode::Force);
        scene().Destroy(this);
    }

private:
    glm::vec3 force_;
    int steps_ = 0;
};

}  // namespace

void Shatter::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || collision.gameObject->layer != kTableLayer) return;
    if (SoundManager* snd = SoundManager::instance.Get()) {
        snd->PlayRandomizedOneShot(snd->Glass_Ceramic_Shatter_Clips, snd->sfx_src.Get(), 1.0f);
        snd->PlayRandomizedOneShot(snd->Glass_Ceramic_Shatter_Clips, snd->sfx_src.Get(), 1.0f);
        snd->Vibrate(kShatterVibrationMs);
    }
    const int iterations = Random::Range(kMinIterations, kMaxIterations + 1);
    if (ShatterObject(gameObject(), iterations, crossMat)) scene().Destroy(&gameObject());
}

Plane Shatter::GetRandomPlane(const glm::vec3& positionOffset) {
    const glm::vec3 point = positionOffset + Random::InsideUnitSphere();
    glm::vec3 normal = Random::InsideUnitSphere();
    if (glm::dot(normal, normal) < 1e-12f) normal = glm::vec3(0, 1, 0);
    return Plane::FromPointNormal(point, glm::normalize(normal));
}

bool Shatter::ShatterObject(GameObject& obj, int iterations, const MaterialPtr& crossSectionMaterial) {
    if (iterations <= 0) return false;
    const auto* renderer = obj.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        log::Warning("shatter of '" + obj.name + "' without a mesh");
        return false;
    }
    // The cut faces of every level share one slot: the cross-section material's, or one after the mesh's own.
    const auto found = std::find(renderer->materials.begin(), renderer->materials.end(), crossSectionMaterial);
    const size_t capSubMesh = crossSectionMaterial && found != renderer->materials.end()
                                  ? static_cast<size_t>(found - renderer->materials.begin())
                                  : renderer->mesh->subMeshes.size();
    const Split split{obj.transform().position(), obj.transform().LocalToWorldMatrix(), capSubMesh};
    std::vector<MeshPtr> shards;
    if (!SplitDown(renderer->mesh, split, iterations, shards)) return false;
    for (const MeshPtr& shard : shards) MakeShardObject(obj, shard, crossSectionMaterial, capSubMesh);
    return true;
}

bool Shatter::SplitDown(const MeshPtr& mesh, const Split& split, int iterations, std::vector<MeshPtr>& shards) {
    for (; iterations > 0; --iterations) {
        SliceSettings settings = SliceSettings::Glass();
        settings.capSubMesh = split.capSubMesh;
        const Plane local = GetRandomPlane(split.origin).ToLocal(split.toWorld);
        SliceResult result = GlassSlicer().Slice(*mesh, local, settings);
        if (!result.cut) continue;  // a miss tries again one level lower
        if (!SplitDown(result.upper, split, iterations - 1, shards)) shards.push_back(result.upper);
        if (!SplitDown(result.lower, split, iterations - 1, shards)) shards.push_back(result.lower);
        return true;
    }
    return false;
}

void Shatter::MakeShardObject(const GameObject& obj, const MeshPtr& shard, const MaterialPtr& crossSectionMaterial,
                              size_t capSubMesh) {
    SpawnManager* spawner = SpawnManager::Instance.Get();
    GameObject* toy = spawner ? spawner->CurrentToy() : nullptr;
    GameObject* piece = scene().CreateObject(obj.name);
    const Transform& from = obj.transform();
    piece->transform().SetPosition(from.position());
    piece->transform().SetRotation(from.rotation());
    piece->transform().localScale = from.lossyScale();
    if (toy) piece->transform().SetParent(&toy->transform(), true);
    piece->layer = kPiecesLayer;

    auto* renderer = piece->AddComponent<MeshRenderer>();
    renderer->mesh = shard;
    if (const auto* source = obj.GetComponent<MeshRenderer>()) renderer->materials = source->materials;
    if (renderer->materials.size() <= capSubMesh) renderer->materials.resize(capSubMesh + 1);
    renderer->materials[capSubMesh] = crossSectionMaterial;
    auto* collider = piece->AddComponent<MeshCollider>();
    collider->sharedMesh = shard;
    collider->convex = true;
    auto* body = piece->AddComponent<Rigidbody>();
    body->mass = kShardMass;
    const glm::vec3 push(Random::Range(-kShardImpulse, kShardImpulse), 0.0f, Random::Range(-kShardImpulse, kShardImpulse));
    // A push of up to 1000 N over one physics step scatters the shards across the table; as a whole impulse
    // it would throw them off the table at 20 m/s.
    piece->AddComponent<ShardPush>(push);
}

}  // namespace bw
