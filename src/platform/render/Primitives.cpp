/*
 * Builds meshes vertex by vertex: each maker starts from NewMesh, which supplies the one index
 * list its triangles go into, and calls MarkChanged once positions, normals and indices are
 * complete. The cube and the plane are put together by AddQuad, whose quads share no vertices, so
 * a cube's edges stay hard. The spheres share vertices between triangles and use the direction
 * from the centre as normal.
 */
#include "platform/render/Primitives.h"

#include <map>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bw {

namespace {

// A quad from corner o along edges u and v; outward normal is cross(u, v).
void AddQuad(Mesh& mesh, const glm::vec3& o, const glm::vec3& u, const glm::vec3& v) {
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    // Taken before the corners are added, so that the indices point at this quad's own vertices: a
    // cube's second quad has base 4 and triangles 4 5 6 and 4 6 7.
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
        // Runs one past the last segment: the extra column repeats the first one's place with u =
        // 1 instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n * radius);
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                   1.0f - static_cast<float>(r) / static_cast<float>(rings));
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // a and b lie on the upper ring, c and d below them. At each pole a ring collapses to
            // a point, so one triangle of each pair there has no area.
            const uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            mesh->subMeshes[0].insert(mesh->subMeshes[0].end(), {a, b, d, a, d, c});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

MeshPtr MakeGeodesicSphere(float radius, int levels) {
    MeshPtr mesh = NewMesh("GeodesicSphere");
    mesh->positions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<uint32_t> tris = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5};
    for (int level = 0; level < levels; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middle;
        auto mid = [&](uint32_t a, uint32_t b) {
            // The ordered key gives both triangles at an edge the same midpoint, which keeps the
            // sphere closed; the first split adds 12 vertices to the 6.
            auto [it, fresh] = middle.try_emplace(std::minmax(a, b), static_cast<uint32_t>(mesh->positions.size()));
            if (fresh) mesh->positions.push_back(glm::normalize(mesh->positions[a] + mesh->positions[b]));
            return it->second;
        };
        std::vector<uint32_t> next;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            const uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            // Three corner triangles and the middle one, wound like their parent.
            next.insert(next.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
        }
        tris = std::move(next);
    }
    // Positions still have unit length here, so they serve as normals; scaling must come
    // afterwards.
    mesh->normals = mesh->positions;
    for (glm::vec3& p : mesh->positions) p *= radius;
    mesh->subMeshes[0] = std::move(tris);
    mesh->MarkChanged();
    return mesh;
}

MeshPtr MakePlane(const glm::vec2& size) {
    MeshPtr mesh = NewMesh("Plane");
    // Z comes before X because their cross product in that order points to +Y.
    AddQuad(*mesh, {-size.x * 0.5f, 0.0f, -size.y * 0.5f}, {0, 0, size.y}, {size.x, 0, 0});
    mesh->MarkChanged();
    return mesh;
}

}  // namespace bw
