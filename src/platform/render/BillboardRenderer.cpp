/*
 * Turns a list of billboards into one mesh of camera-independent quads, leaving the corner offsets
 * to be applied in the view plane when drawn. BuildMesh sorts indices rather than the billboards,
 * so the caller's list keeps its order. The mesh and the index buffer are reused between calls, so
 * a later call overwrites the mesh returned earlier.
 */
#include "platform/render/BillboardRenderer.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
constexpr float kDotSoftness = 0.6f;  // share of the radius that fades out
}  // namespace

BillboardRenderer::BillboardRenderer() : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "billboards";
    mesh_->subMeshes.resize(1);
}

// A copy draws its own quads: it gets a mesh of its own, not the original's.
BillboardRenderer::BillboardRenderer(const BillboardRenderer& other)
    : Cloneable<BillboardRenderer>(other),
      billboards(other.billboards),
      material(other.material),
      worldSpace(other.worldSpace),
      mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "billboards";
    mesh_->subMeshes.resize(1);
}

const MeshPtr& BillboardRenderer::BuildMesh(const glm::vec3& viewer) {
    order_.resize(billboards.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    auto distance = [&](uint32_t i) {
        const glm::vec3 d = billboards[i].position - viewer;
        return glm::dot(d, d);
    };
    // Squared distances order the same as real ones and need no root. The stable sort keeps
    // equally distant billboards in list order, so their blending does not swap between frames.
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return distance(a) > distance(b); });
    Mesh& mesh = *mesh_;
    const size_t vertexCount = billboards.size() * 4;
    mesh.positions.resize(vertexCount);
    mesh.normals.resize(vertexCount);
    mesh.uvs.resize(vertexCount);
    mesh.colors.resize(vertexCount);
    std::vector<uint32_t>& indices = mesh.subMeshes[0];
    indices.resize(billboards.size() * 6);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (size_t i = 0; i < billboards.size(); ++i) {
        const Billboard& b = billboards[order_[i]];
        const float angle = glm::radians(b.rotation);
        const float c = std::cos(angle), s = std::sin(angle);
        for (size_t k = 0; k < 4; ++k) {
            const glm::vec2 p = corners[k] * (b.size * 0.5f);
            const size_t v = i * 4 + k;
            mesh.positions[v] = b.position;
            // The rotated offset goes in the normal because all four corners share one position.
            // With size 2 and a rotation of 90 degrees, corner (1, 1) is stored as (-1, 1).
            mesh.normals[v] = {p.x * c - p.y * s, p.x * s + p.y * c, 0.0f};
            // Maps corner signs -1 and 1 to texture coordinates 0 and 1.
            mesh.uvs[v] = corners[k] * 0.5f + 0.5f;
            mesh.colors[v] = b.color;
        }
        const auto base = static_cast<uint32_t>(i * 4);
        // Clockwise as seen by the camera, like every front face.
        const uint32_t quad[6] = {base, base + 3, base + 2, base, base + 2, base + 1};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    // The same Mesh object is returned each time, so its pointer cannot reveal that the contents
    // are new.
    mesh.MarkChanged();
    return mesh_;
}

MaterialPtr MakeParticleMaterial(TexturePtr texture) {
    auto material = std::make_shared<Material>("Particles", "Particles");
    material->MakeTransparent();
    material->cullMode = CullMode::Off;
    if (texture)
        material->SetTexture("_MainTex", std::move(texture));
    else
        material->SetFloat("_Softness", kDotSoftness);
    return material;
}

// Gives 0 for an empty list. This is a side length: a quad's corners lie about 0.71 times its size
// from the centre.
float BillboardRenderer::MaxSize() const {
    float size = 0.0f;
    for (const Billboard& b : billboards) size = std::max(size, b.size);
    return size;
}

}  // namespace bw
