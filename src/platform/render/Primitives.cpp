#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bw {

namespace {

// A quad from corner o along edges u and v; outward normal is cross(u, v).
void AddQuad(Mesh& mesh, const glm::vec3& o, const glm::vec3& u, const glm::vec3& v) {
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& t : uvs) {
        mesh.positions.push_back(o + u * t.x + v * t.y);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(t);
    }
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshPtr NewMesh(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->subMeshes.resize(1);
    return mesh;
}

}  // namespace

MeshPtr MakeCube(const glm::vec3& size) {
    MeshPtr mesh = NewMesh("Cube");
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    AddQuad(*mesh, {-h.x, -h.y, h.z}, x, y);   // +Z
    AddQuad(*mesh, {h.x, -h.y, -h.z}, -x, y);  // -Z
    AddQuad(*mesh, {h.x, -h.y, h.z}, -z, y);   // +X
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, z, y);  // -X
    AddQuad(*mesh, {-h.x, h.y, h.z}, x, -z);   // +Y
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, x, z);  // -Y
    mesh->MarkChanged();
    return mesh;
}

MeshPtr MakeSphere(float radius, int segments, int rings) {
    MeshPtr mesh = NewMesh("Sphere");
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        const float theta = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n * radius);
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                   1.0f - static_cast<float>(r) / static_cast<float>(rings));
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            mesh->subMeshes[0].insert(mesh->subMeshes[0].end(), {a, b, d, a, d, c});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

MeshPtr MakePlane(const glm::vec2& size) {
    MeshPtr mesh = NewMesh("Plane");
    AddQuad(*mesh, {-size.x * 0.5f, 0.0f, -size.y * 0.5f}, {0, 0, size.y}, {size.x, 0, 0});
    mesh->MarkChanged();
    return mesh;
}

}  // namespace bw
