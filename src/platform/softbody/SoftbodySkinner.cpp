/*
 * Moves a mesh's vertices along with a soft body's particles. Bind records, in world space, up to
 * four particles for each vertex with normalized weights and offsets. LateUpdate turns those
 * offsets by the body's rotation, adds them to the current particle positions and writes the blend
 * back in the mesh's own space. Binding i belongs to vertex i, so the two lists must stay the same
 * length.
 */
#include "platform/softbody/SoftbodySkinner.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/softbody/Softbody.h"

namespace bw {

bool SoftbodySkinner::Bind() {
    bindings_.clear();
    Softbody* body = source.Get();
    const SoftbodySurfaceBlueprint* blueprint = body ? body->blueprint() : nullptr;
    if (!blueprint || !blueprint->generated() || !mesh || blueprint->particles().empty()) {
        log::Warning("soft-body skinner on \"" + gameObject().name +
                     "\": needs a source with a generated blueprint and a mesh");
        return false;
    }
    const std::vector<glm::vec3> particles = body->ParticlePositions();
    const float reach = std::max(blueprint->settings().softClusterRadius, 1.5f * blueprint->spacing());
    // Keeps weights finite when a vertex sits exactly on a particle: with a spacing of 0.1 the
    // largest weight is 1 / 0.01 = 100.
    const float softening = 0.1f * blueprint->spacing();
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    std::vector<int> order(particles.size());
    bindings_.reserve(mesh->positions.size());
    for (const glm::vec3& local : mesh->positions) {
        const glm::vec3 vertex(toWorld * glm::vec4(local, 1.0f));
        std::iota(order.begin(), order.end(), 0);
        const size_t count = std::min<size_t>(kInfluences, order.size());
        auto nearer = [&](int a, int b) {
            return glm::distance(particles[a], vertex) < glm::distance(particles[b], vertex);
        };
        // Only the first count entries need to be in order, which is cheaper than sorting all
        // particles for each vertex.
        std::partial_sort(order.begin(), order.begin() + static_cast<long>(count), order.end(), nearer);
        Binding binding;
        float total = 0.0f;
        for (size_t k = 0; k < count; ++k) {
            const float distance = glm::distance(particles[order[k]], vertex);
            if (k > 0 && distance > reach) break;  // the nearest particle always counts
            binding.particle[k] = order[k];
            binding.weight[k] = 1.0f / (distance + softening);
            binding.offset[k] = vertex - particles[order[k]];
            total += binding.weight[k];
        }
        // The total is above zero because the nearest particle is always taken; unused slots stay
        // at 0, which LateUpdate skips.
        for (float& w : binding.weight) w /= total;
        bindings_.push_back(binding);
    }
    return true;
}

void SoftbodySkinner::LateUpdate() {
    Softbody* body = source.Get();
    // A mesh swapped for one with another vertex count is left alone until Bind runs again.
    if (!body || !body->IsSimulated() || !mesh || mesh->positions.size() != bindings_.size()) return;
    const std::vector<glm::vec3> particles = body->ParticlePositions();
    const glm::mat3 rotation = body->Rotation();
    const glm::mat4 toLocal = transform().WorldToLocalMatrix();
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        glm::vec3 world(0.0f);
        for (int k = 0; k < kInfluences; ++k) {
            if (b.weight[k] > 0.0f) world += b.weight[k] * (particles[b.particle[k]] + rotation * b.offset[k]);
        }
        mesh->positions[i] = glm::vec3(toLocal * glm::vec4(world, 1.0f));
    }
    mesh->RecalculateNormals();
}

}  // namespace bw
