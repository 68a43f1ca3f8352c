#include "cutting/SandGrains.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace bw {
namespace {

// Cut-face vertices lie on the cut's plane within this much.
constexpr float kOnPlane = 0.02f;
constexpr size_t kMostEdgePoints = 96;
constexpr float kGrainMin = 0.05f;
constexpr float kGrainMax = 0.12f;
// Grains look darker than the lit toy: a loose grain is its own small shadow.
constexpr float kGrainShade = 0.8f;

// The piece's cut-face vertices on this cut's plane, in the piece's own space; its cut face is its last
// sub-mesh.
std::vector<glm::vec3> CutEdge(const GameObject& piece, const Plane& cut) {
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->subMeshes.empty()) return {};
    const Mesh& mesh = *renderer->mesh;
    const glm::mat4 toWorld = piece.transform().LocalToWorldMatrix();
    std::vector<glm::vec3> edge;
    for (uint32_t index : mesh.subMeshes.back()) {
        const glm::vec3 local = mesh.positions[index];
        if (std::abs(cut.SignedDistance(glm::vec3(toWorld * glm::vec4(local, 1.0f)))) < kOnPlane) edge.push_back(local);
    }
    if (edge.size() > kMostEdgePoints) {
        // An even pick along the list, which runs around the face.
        std::vector<glm::vec3> fewer;
        for (size_t i = 0; i < kMostEdgePoints; ++i) fewer.push_back(edge[i * edge.size() / kMostEdgePoints]);
        edge.swap(fewer);
    }
    return edge;
}

glm::vec4 GrainColor(const GameObject& piece) {
    const auto* renderer = piece.GetComponent<MeshRenderer>();
    const glm::vec4 color = renderer && !renderer->materials.empty() && renderer->materials.back()
                                ? renderer->materials.back()->GetColor("_Color")
                                : glm::vec4(1.0f, 0.9f, 0.7f, 1.0f);
    return {glm::vec3(color) * kGrainShade, 1.0f};
}

Particle Grain(const glm::vec3& at, const glm::vec3& velocity, const glm::vec4& color) {
    Particle p;
    p.position = at;
    p.velocity = velocity;
    p.startSize = Random::Range(kGrainMin, kGrainMax);
    p.startLifetime = p.remainingLifetime = Random::Range(1.2f, 2.2f);
    // A little light and dark among the grains.
    p.startColor = {glm::vec3(color) * Random::Range(0.85f, 1.1f), 1.0f};
    return p;
}

}  // namespace

void SandGrains::Cut(GameObject& a, GameObject& b, const Plane& cut) {
    if (Particles && Table) Particles->floorHeight = Table->position().y;
    std::vector<glm::vec3> face;
    for (GameObject* piece : {&a, &b}) {
        Crumbling c{piece, CutEdge(*piece, cut), GrainColor(*piece), CrumbleSeconds, 0.0f};
        const glm::mat4 toWorld = piece->transform().LocalToWorldMatrix();
        for (const glm::vec3& p : c.edge) face.emplace_back(toWorld * glm::vec4(p, 1.0f));
        if (!c.edge.empty()) crumbling_.push_back(std::move(c));
    }
    if (!face.empty()) Puff(face, cut, GrainColor(a));
}

void SandGrains::Puff(const std::vector<glm::vec3>& face, const Plane& cut, const glm::vec4& color) {
    if (!Particles) return;
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : face) centre += p;
    centre /= static_cast<float>(face.size());
    for (int i = 0; i < PuffGrains; ++i) {
        // From anywhere on the cut face, out to either side of the blade and up.
        const glm::vec3& rim = face[static_cast<size_t>(Random::Range(0, static_cast<int>(face.size())))];
        const glm::vec3 at = glm::mix(centre, rim, Random::Range(0.2f, 1.0f));
        const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const glm::vec3 velocity = cut.normal * (side * Random::Range(0.6f, 2.2f)) +
                                   glm::vec3(0.0f, Random::Range(1.5f, 3.5f), 0.0f) + Random::InsideUnitSphere() * 0.8f;
        Particles->Emit(Grain(at, velocity, color));
    }
}

void SandGrains::Update() {
    const float dt = Time::deltaTime;
    for (Crumbling& c : crumbling_) Shed(c, dt);
    std::erase_if(crumbling_, [](const Crumbling& c) { return !c.piece || c.seconds <= 0.0f; });
}

void SandGrains::Shed(Crumbling& c, float dt) {
    if (!c.piece || !Particles) return;
    c.seconds -= dt;
    const auto* body = c.piece->GetComponent<Rigidbody>();
    const glm::vec3 motion = body ? body->velocity() : glm::vec3(0.0f);
    // A sliding piece drops more of its edge, and the grains keep some of its motion.
    c.owed += dt * CrumblePerSecond * (1.0f + 2.0f * std::min(glm::length(motion), 2.0f));
    const glm::mat4 toWorld = c.piece->transform().LocalToWorldMatrix();
    for (; c.owed >= 1.0f; c.owed -= 1.0f) {
        const glm::vec3& local = c.edge[static_cast<size_t>(Random::Range(0, static_cast<int>(c.edge.size())))];
        const glm::vec3 velocity = motion * 0.5f + Random::InsideUnitSphere() * 0.3f;
        Particles->Emit(Grain(glm::vec3(toWorld * glm::vec4(local, 1.0f)), velocity, c.color));
    }
}

void SandGrains::Clear() {
    crumbling_.clear();
    if (Particles) Particles->Clear();
}

}  // namespace bw
