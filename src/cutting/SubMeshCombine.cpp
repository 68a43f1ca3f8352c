#include "cutting/SubMeshCombine.h"

#include <algorithm>

#include "core/StringConstants.h"
#include "platform/render/MeshRenderer.h"

namespace bw {
namespace {

// The tint that makes the first material show `slot`'s colour: each channel of it over the first's.
glm::vec4 TintTowards(const glm::vec4& first, const glm::vec4& slot) {
    constexpr float kDarkest = 0.02f;
    return slot / glm::max(first, glm::vec4(kDarkest));
}

// Each slot's colour goes into its triangles' vertex colours, so that a painted toy keeps its colours when
// its slots are drawn with the first material alone.
void BakeSlotColours(Mesh& mesh, const MeshRenderer& rend) {
    const size_t slots = std::min(mesh.subMeshes.size(), rend.materials.size());
    if (slots < 2 || !rend.materials[0]) return;
    const glm::vec4 first = rend.materials[0]->GetColor(StringConstants::MatColorPropStr);
    if (mesh.colors.size() != mesh.positions.size()) mesh.colors.assign(mesh.positions.size(), glm::vec4(1.0f));
    for (size_t slot = 1; slot < slots; ++slot) {
        if (!rend.materials[slot]) continue;
        const glm::vec4 tint = TintTowards(first, rend.materials[slot]->GetColor(StringConstants::MatColorPropStr));
        std::vector<bool> done(mesh.positions.size(), false);
        for (uint32_t index : mesh.subMeshes[slot]) {
            if (index >= done.size() || done[index]) continue;
            done[index] = true;
            mesh.colors[index] *= tint;
        }
    }
}

}  // namespace

Mesh& SubMeshCombine::CombineAllToOne(Mesh& mesh, MeshRenderer& rend) {
    if (mesh.subMeshes.size() > 1) {
        BakeSlotColours(mesh, rend);
        std::vector<uint32_t> all;
        for (const auto& subMesh : mesh.subMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
        mesh.subMeshes.assign(1, std::move(all));
        mesh.MarkChanged();
    }
    if (rend.materials.size() > 1) rend.materials.resize(1);
    return mesh;
}

}  // namespace bw
