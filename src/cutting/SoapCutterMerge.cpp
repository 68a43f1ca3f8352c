/*
 * Replaces many landed cells with one object and one mesh. After a delay
 * CombineParticlesOnPlatform checks how many cells have gathered, and MergeLandedCells collects
 * those that hit the platform, rebuilds their geometry in the parent's space and destroys the
 * originals.
 */
#include "core/StringConstants.h"
#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

// Holds the mesh itself, so the geometry can still be read after the cell has been passed to
// Destroy.
struct CombineEntry {
    MeshPtr mesh;
    glm::mat4 toParent;
};

void Append(Mesh& into, const CombineEntry& entry) {
    // Taken before any vertex is added, since indices are shifted by it: with 24 vertices already
    // present, index 3 becomes 27.
    const auto base = static_cast<uint32_t>(into.positions.size());
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(entry.toParent)));
    const Mesh& m = *entry.mesh;
    for (const glm::vec3& p : m.positions) into.positions.push_back(glm::vec3(entry.toParent * glm::vec4(p, 1.0f)));
    for (const glm::vec3& n : m.normals) into.normals.push_back(glm::normalize(normalMatrix * n));
    into.uvs.insert(into.uvs.end(), m.uvs.begin(), m.uvs.end());
    // Painted cells carry their slot's colour in their vertices; plain ones are white.
    if (m.colors.size() == m.positions.size()) {
        into.colors.insert(into.colors.end(), m.colors.begin(), m.colors.end());
    } else {
        into.colors.insert(into.colors.end(), m.positions.size(), glm::vec4(1.0f));
    }
    for (const auto& subMesh : m.subMeshes) {
        for (uint32_t index : subMesh) into.subMeshes[0].push_back(base + index);
    }
}

// Keeps the optional vertex arrays parallel: an array some entry lacks is dropped for all.
void DropPartialArrays(Mesh& mesh) {
    // For example, 24 vertices with normals and 24 without leave 24 normals for 48 positions,
    // which no longer match by index.
    if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
    if (mesh.uvs.size() != mesh.positions.size()) mesh.uvs.clear();
}

}  // namespace

Routine SoapCutter::CombineParticlesOnPlatform() {
    // Nothing is merged for the first layer. Later layers wait first, which gives their
    // predecessors' cells time to land, and need at least 81 children.
    if (currentStage <= 0) co_return;
    co_await WaitSeconds{kCombineDelaySeconds};
    if (hitParticlesParent && hitParticlesParent->childCount() > kCombineAboveCells) MergeLandedCells();
}

// Only cells with HasHitPlatform set are taken, so falling ones stay separate. An earlier merged
// object is left alone, and a new one is added beside it.
void SoapCutter::MergeLandedCells() {
    Transform& parent = *hitParticlesParent;
    GameObject* combined = nullptr;
    for (Transform* child : parent.Children()) {
        if (child->gameObject().tag == StringConstants::CombinedMeshTag) combined = &child->gameObject();
    }
    std::vector<CombineEntry> entries;
    std::vector<GameObject*> landed;
    const glm::mat4 worldToParent = parent.WorldToLocalMatrix();
    for (Transform* child : parent.Children()) {
        GameObject& cell = child->gameObject();
        const auto* particle = cell.GetComponent<SoapParticle>();
        const auto* renderer = cell.GetComponent<MeshRenderer>();
        if (&cell == combined || !particle || !particle->HasHitPlatform || !renderer || !renderer->mesh) continue;
        entries.push_back({renderer->mesh, worldToParent * child->LocalToWorldMatrix()});
        landed.push_back(&cell);
    }
    if (entries.empty()) return;

    // The copy serves as a template and is made while child 0 still exists; the check above
    // ensures that there is one.
    GameObject* merged = scene().Instantiate(parent.GetChild(0)->gameObject(), &parent);
    for (GameObject* cell : landed) scene().Destroy(cell);
    merged->tag = StringConstants::CombinedMeshTag;
    // A template taken from a cell brings these components along, while one taken from an earlier
    // merge lacks them, hence the checks.
    if (auto* particle = merged->GetComponent<SoapParticle>()) scene().Destroy(particle);
    if (auto* body = merged->GetComponent<Rigidbody>()) scene().Destroy(body);
    if (auto* box = merged->GetComponent<BoxCollider>()) scene().Destroy(box);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = StringConstants::CombinedMeshTag;
    // Append writes all indices to slot 0, so that slot must exist first.
    mesh->subMeshes.resize(1);
    for (const CombineEntry& entry : entries) Append(*mesh, entry);
    DropPartialArrays(*mesh);
    if (auto* renderer = merged->GetComponent<MeshRenderer>()) {
        renderer->mesh = mesh;
        if (renderer->materials.size() > 1) renderer->materials.resize(1);
    }
    // The vertices are already in the parent's space, so an identity local pose shows them where
    // the cells lay.
    merged->transform().localPosition = glm::vec3(0.0f);
    merged->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    merged->transform().localScale = glm::vec3(1.0f);
    combinedCells_ += static_cast<int>(entries.size());
}

}  // namespace bw
