#include "cutting/Shatter.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/slicer/AsyncSlicer.h"
#include "platform/slicer/MeshSlicer.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

MeshSlicer& GlassSlicer() {
    static MeshSlicer slicer;
    return slicer;
}

AsyncSlicer& BreakWorker() {
    static AsyncSlicer worker;
    return worker;
}

// A world plane for the next cut of a break.
using PlaneSource = std::function<Plane()>;

struct SplitJob {
    const glm::mat4& toWorld;
    size_t capSubMesh;
    MeshSlicer& slicer;
    const PlaneSource& nextPlane;
};

// Cuts mesh by random planes down to `iterations` levels; the pieces no plane cut any more go to shards.
bool SplitDown(const MeshPtr& mesh, const SplitJob& job, int iterations, std::vector<MeshPtr>& shards) {
    for (; iterations > 0; --iterations) {
        SliceSettings settings = SliceSettings::Glass();
        settings.capSubMesh = job.capSubMesh;
        SliceResult result = job.slicer.Slice(*mesh, job.nextPlane().ToLocal(job.toWorld), settings);
        if (!result.cut) continue;  // a miss tries again one level lower
        if (!SplitDown(result.upper, job, iterations - 1, shards)) shards.push_back(result.upper);
        if (!SplitDown(result.lower, job, iterations - 1, shards)) shards.push_back(result.lower);
        return true;
    }
    return false;
}

// The worker may not draw from the shared generator; each break draws its own from a seed of it.
class BreakRandom {
public:
    explicit BreakRandom(uint32_t seed) : engine_(seed) {}
    glm::vec3 InsideUnitSphere() {
        for (;;) {
            const float x = unit_(engine_);
            const float y = unit_(engine_);
            const glm::vec3 p(x, y, unit_(engine_));
            if (glm::dot(p, p) <= 1.0f) return p;
        }
    }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<float> unit_{-1.0f, 1.0f};
};

// The plane through offset plus a point in the unit sphere, with the normal of another such point.
Plane PlaneThrough(const glm::vec3& offset, const glm::vec3& pointInSphere, glm::vec3 normalInSphere) {
    if (glm::dot(normalInSphere, normalInSphere) < 1e-12f) normalInSphere = glm::vec3(0, 1, 0);
    return Plane::FromPointNormal(offset + pointInSphere, glm::normalize(normalInSphere));
}

// Pushes a new shard once it is simulated: a body joins the physics world at the step after it was made,
// so the push waits for the second fixed step of its life.
class ShardPush : public Component {
public:
    explicit ShardPush(const glm::vec3& force) : force_(force) {}
    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }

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
    if (collision.gameObject && collision.gameObject->layer == kTableLayer && !pending_)
        BreakOnTable(Random::Range(kMinIterations, kMaxIterations + 1));
}

void Shatter::BreakOnTable(int iterations) {
    if (pending_) return;
    if (SoundManager* snd = SoundManager::instance.Get()) {
        snd->PlayRandomizedOneShot(snd->Glass_Ceramic_Shatter_Clips, snd->sfx_src.Get(), 1.0f);
        snd->PlayRandomizedOneShot(snd->Glass_Ceramic_Shatter_Clips, snd->sfx_src.Get(), 1.0f);
        snd->Vibrate(kShatterVibrationMs);
    }
    const std::optional<Split> split = SplitOf(gameObject(), crossMat);
    if (!split) return;
    // Splitting a detailed piece takes tens of milliseconds: off the main thread, so that the frames after
    // the hit stay smooth; the piece lies still on the table meanwhile.
    pending_ = std::make_shared<PendingBreak>();
    pending_->capSubMesh = split->capSubMesh;
    const MeshPtr mesh = GetComponent<MeshRenderer>()->mesh;
    const auto seed = static_cast<uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
    auto work = [result = pending_, mesh, where = *split, iterations, seed](MeshSlicer& slicer) {
        BreakRandom random(seed);
        const PlaneSource nextPlane = [&] {
            const glm::vec3 point = random.InsideUnitSphere();
            return PlaneThrough(where.origin, point, random.InsideUnitSphere());
        };
        SplitDown(mesh, {where.toWorld, where.capSubMesh, slicer, nextPlane}, iterations, result->shards);
        // The shards' bodies are all built in one step: their hulls are worked out here instead.
        for (const MeshPtr& shard : result->shards) Physics::PrepareConvexHull(shard);
        return std::function<void()>();
    };
    BreakWorker().RequestWork(std::move(work));
}

void Shatter::Update() {
    if (!pending_ || ++pending_->frames < kBreakFrames) return;
    WaitForPendingBreaks();
    const std::shared_ptr<PendingBreak> done = std::move(pending_);
    if (ReplaceByShards(gameObject(), done->shards, crossMat, done->capSubMesh)) scene().Destroy(&gameObject());
    // Otherwise no plane hit it: the next table hit tries again.
}

void Shatter::WaitForPendingBreaks() { BreakWorker().WaitIdle(); }

Plane Shatter::GetRandomPlane(const glm::vec3& positionOffset) {
    const glm::vec3 point = Random::InsideUnitSphere();
    return PlaneThrough(positionOffset, point, Random::InsideUnitSphere());
}

std::optional<Shatter::Split> Shatter::SplitOf(const GameObject& obj, const MaterialPtr& crossSectionMaterial) {
    const auto* renderer = obj.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        log::Warning("shatter of '" + obj.name + "' without a mesh");
        return std::nullopt;
    }
    // The cut faces of every level share one slot: the cross-section material's, or one after the mesh's own.
    const auto found = std::find(renderer->materials.begin(), renderer->materials.end(), crossSectionMaterial);
    const size_t capSubMesh = crossSectionMaterial && found != renderer->materials.end()
                                  ? static_cast<size_t>(found - renderer->materials.begin())
                                  : renderer->mesh->subMeshes.size();
    return Split{obj.transform().position(), obj.transform().LocalToWorldMatrix(), capSubMesh};
}

bool Shatter::ShatterObject(GameObject& obj, int iterations, const MaterialPtr& crossSectionMaterial) {
    if (iterations <= 0) return false;
    const std::optional<Split> split = SplitOf(obj, crossSectionMaterial);
    if (!split) return false;
    const PlaneSource nextPlane = [&] { return GetRandomPlane(split->origin); };
    std::vector<MeshPtr> shards;
    SplitDown(obj.GetComponent<MeshRenderer>()->mesh, {split->toWorld, split->capSubMesh, GlassSlicer(), nextPlane},
              iterations, shards);
    return ReplaceByShards(obj, shards, crossSectionMaterial, split->capSubMesh);
}

bool Shatter::ReplaceByShards(const GameObject& obj, const std::vector<MeshPtr>& shards,
                              const MaterialPtr& crossSectionMaterial, size_t capSubMesh) {
    if (shards.empty()) return false;
    // The shards of one break start packed face to face, and every one of their pairs would be tested each
    // step; they pass through each other and still land on the table and on every other piece.
    static int breaks = 0;
    const int group = ++breaks;
    for (const MeshPtr& shard : shards) MakeShardObject(obj, shard, crossSectionMaterial, capSubMesh, group);
    return true;
}

void Shatter::MakeShardObject(const GameObject& obj, const MeshPtr& shard, const MaterialPtr& crossSectionMaterial,
                              size_t capSubMesh, int group) {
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
    body->collisionGroup = group;
    const glm::vec3 push(Random::Range(-kShardImpulse, kShardImpulse), 0.0f,
                         Random::Range(-kShardImpulse, kShardImpulse));
    // A push of up to 1000 N over one physics step scatters the shards across the table; as a whole impulse
    // it would throw them off the table at 20 m/s.
    piece->AddComponent<ShardPush>(push);
}

}  // namespace bw
