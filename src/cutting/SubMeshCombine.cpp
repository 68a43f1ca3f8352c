#include "cutting/SubMeshCombine.h"

#include "platform/render/MeshRenderer.h"

namespace bw {

Mesh& SubMeshCombine::CombineAllToOne(Mesh& mesh, MeshRenderer& rend) {
    if (mesh.subMeshes.size() > 1) {
        std::vector<uint32_t> all;
        for (const auto& subMesh : mesh.subMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
        mesh.subMeshes.assign(1, std::move(all));
        mesh.MarkChanged();
    }
    if (rend.materials.size() > 1) rend.materials.resize(1);
    return mesh;
}

}  // namespace bw
