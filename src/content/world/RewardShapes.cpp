/*
 * Builds the reward meshes in code. Each model function creates a Builder with the number of
 * sub-meshes it paints, adds solids to it and returns the mesh from Done. Box goes through Quad,
 * whose winding follows from its edge vectors, while the curved solids go through AddOriented,
 * which fixes the winding itself; both end in Triangle. Solids simply overlap, without merging
 * their surfaces, and small offsets keep trim in front of what it decorates. Bodies and their lids
 * share proportions that have to be changed together.
 */
#include "content/world/RewardShapes.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace bw::reward_shapes {
namespace {

constexpr float kPi = glm::pi<float>();

// Appends solids to a mesh of a few sub-meshes, each face with its own normals (faceted where it should
// be, smooth round the curved ones).
class Builder {
public:
    Builder(const char* name, int slots) : mesh_(std::make_shared<Mesh>()) {
        mesh_->name = name;
        // Triangle indexes this list without a check, so the count must exceed the highest slot a
        // model uses: the chest needs 3 because kGrooveSlot is 2.
        mesh_->subMeshes.resize(static_cast<size_t>(slots));
    }

    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        mesh_->positions.push_back(p);
        mesh_->normals.push_back(glm::normalize(n));
        mesh_->uvs.push_back(uv);
        return static_cast<uint32_t>(mesh_->positions.size() - 1);
    }
    // Outward when cross(b - a, c - a) points out of the solid.
    void Triangle(int slot, uint32_t a, uint32_t b, uint32_t c) {
        mesh_->subMeshes[static_cast<size_t>(slot)].insert(mesh_->subMeshes[static_cast<size_t>(slot)].end(),
                                                           {a, b, c});
    }
    // A flat quad from corner o along u and v; its outward side is cross(u, v).
    void Quad(int slot, const glm::vec3& o, const glm::vec3& u, const glm::vec3& v) {
        const glm::vec3 n = glm::cross(u, v);
        const uint32_t a = Vertex(o, n, {0, 0}), b = Vertex(o + u, n, {1, 0});
        const uint32_t c = Vertex(o + u + v, n, {1, 1}), d = Vertex(o + v, n, {0, 1});
        Triangle(slot, a, b, c);
        Triangle(slot, a, c, d);
    }
    void Box(int slot, const glm::vec3& center, const glm::vec3& size) {
        // Each pair of edge vectors below is chosen so that its cross product points away from the
        // centre, such as -x and y for the -z face. Corners are repeated per face, 24 vertices in
        // all, to keep the edges hard.
        const glm::vec3 h = size * 0.5f;
        const glm::vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
        const glm::vec3 c = center;
        Quad(slot, c + glm::vec3(-h.x, -h.y, h.z), x, y);
        Quad(slot, c + glm::vec3(h.x, -h.y, -h.z), -x, y);
        Quad(slot, c + glm::vec3(h.x, -h.y, h.z), -z, y);
        Quad(slot, c + glm::vec3(-h.x, -h.y, -h.z), z, y);
        Quad(slot, c + glm::vec3(-h.x, h.y, h.z), x, -z);
        Quad(slot, c + glm::vec3(-h.x, -h.y, -h.z), x, z);
    }
    // The part of a cylinder about the x axis from angle a0 to a1 (0 points up +y, growing towards -z),
    // with flat ends.
    void Arc(int slot, const glm::vec3& center, float radius, float length, float a0, float a1, int segments) {
        const float hx = length * 0.5f;
        auto at = [&](float a) { return glm::vec3(0.0f, std::cos(a), -std::sin(a)); };
        for (int i = 0; i < segments; ++i) {
            // Half a turn in 14 segments gives steps of about 12.9 degrees. The flat side between
            // a0 and a1 stays open; ChestLid closes it with a board.
            const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
            const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(segments);
            const glm::vec3 n0 = at(t0), n1 = at(t1);
            const uint32_t p = Vertex(center + glm::vec3(-hx, 0, 0) + n0 * radius, n0, {0, t0});
            const uint32_t q = Vertex(center + glm::vec3(hx, 0, 0) + n0 * radius, n0, {1, t0});
            const uint32_t r = Vertex(center + glm::vec3(hx, 0, 0) + n1 * radius, n1, {1, t1});
            const uint32_t s = Vertex(center + glm::vec3(-hx, 0, 0) + n1 * radius, n1, {0, t1});
            AddOriented(slot, p, q, r, glm::vec3(0));
            AddOriented(slot, p, r, s, glm::vec3(0));
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec3 n(side, 0, 0);
                const glm::vec3 c = center + glm::vec3(side * hx, 0, 0);
                const uint32_t m = Vertex(c, n, {0.5f, 0.5f});
                const uint32_t e0 = Vertex(c + n0 * radius, n, {0, 0}), e1 = Vertex(c + n1 * radius, n, {1, 0});
                AddOriented(slot, m, e0, e1, n);
            }
        }
    }
    // A cylinder about `axis` (unit) centred on `center`, with flat caps.
    void Cylinder(int slot, const glm::vec3& center, const glm::vec3& axis, float radius, float length, int segments) {
        // Crossing with y fails for an axis close to y, where the product nears zero and can't be
        // normalised, so x is used there instead. For the coin's z axis this gives u = -x.
        const glm::vec3 u = glm::normalize(glm::abs(axis.y) < 0.9f ? glm::cross(axis, glm::vec3(0, 1, 0))
                                                                   : glm::cross(axis, glm::vec3(1, 0, 0)));
        const glm::vec3 v = glm::cross(axis, u);
        const glm::vec3 top = center + axis * (length * 0.5f), bottom = center - axis * (length * 0.5f);
        const uint32_t topMid = Vertex(top, axis, {0.5f, 0.5f}), bottomMid = Vertex(bottom, -axis, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const glm::vec3 r0 = u * std::cos(a0) + v * std::sin(a0), r1 = u * std::cos(a1) + v * std::sin(a1);
            const uint32_t p = Vertex(bottom + r0 * radius, r0, {0, 0}), q = Vertex(bottom + r1 * radius, r1, {1, 0});
            const uint32_t r = Vertex(top + r1 * radius, r1, {1, 1}), s = Vertex(top + r0 * radius, r0, {0, 1});
            AddOriented(slot, p, q, r, glm::vec3(0));
            AddOriented(slot, p, r, s, glm::vec3(0));
            const uint32_t t0 = Vertex(top + r0 * radius, axis, {0, 0}), t1 = Vertex(top + r1 * radius, axis, {1, 0});
            AddOriented(slot, topMid, t0, t1, axis);
            const uint32_t b0 = Vertex(bottom + r0 * radius, -axis, {0, 0});
            const uint32_t b1 = Vertex(bottom + r1 * radius, -axis, {1, 0});
            AddOriented(slot, bottomMid, b0, b1, -axis);
        }
    }
    // A ring about `axis` through `center`.
    void Torus(int slot, const glm::vec3& center, const glm::vec3& axis, float major, float minor, int segments,
               int sides) {
        const glm::vec3 u = glm::normalize(glm::abs(axis.y) < 0.9f ? glm::cross(axis, glm::vec3(0, 1, 0))
                                                                   : glm::cross(axis, glm::vec3(1, 0, 0)));
        const glm::vec3 v = glm::cross(axis, u);
        // Indices count from the start of the whole mesh, so the grid is offset by what is already
        // there: in Coin the cylinder leaves 28 * 8 + 2 = 226 vertices, so the first ring starts
        // at 226 and the second at 487.
        const auto base = static_cast<uint32_t>(mesh_->positions.size());
        // Runs one past the last segment, and likewise round the tube, so that the seam has its
        // own vertices with uv 1; sharing those with uv 0 would squeeze the texture back across
        // the last strip.
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec3 out = u * std::cos(a) + v * std::sin(a);
            for (int j = 0; j <= sides; ++j) {
                const float b = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(sides);
                const glm::vec3 n = out * std::cos(b) + axis * std::sin(b);
                Vertex(center + out * major + n * minor, n,
                       {static_cast<float>(i) / static_cast<float>(segments),
                        static_cast<float>(j) / static_cast<float>(sides)});
            }
        }
        const auto row = static_cast<uint32_t>(sides + 1);
        for (int i = 0; i < segments; ++i) {
            for (int j = 0; j < sides; ++j) {
                const uint32_t p = base + static_cast<uint32_t>(i) * row + static_cast<uint32_t>(j);
                AddOriented(slot, p, p + row, p + row + 1, mesh_->normals[p]);
                AddOriented(slot, p, p + row + 1, p + 1, mesh_->normals[p]);
            }
        }
    }

    // Winds the triangle so that it faces `out`, or the average of its vertex normals when out is zero.
    void AddOriented(int slot, uint32_t a, uint32_t b, uint32_t c, glm::vec3 out) {
        const std::vector<glm::vec3>& p = mesh_->positions;
        // Zero is the signal for a curved wall; the three normals then decide, which needs their
        // sum to point outward.
        if (glm::dot(out, out) == 0.0f) out = mesh_->normals[a] + mesh_->normals[b] + mesh_->normals[c];
        if (glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), out) < 0.0f) std::swap(b, c);
        Triangle(slot, a, b, c);
    }

    MeshPtr Done() {
        // The caller gets the Builder's own mesh and not a copy, so solids added afterwards would
        // change it without a mark.
        mesh_->MarkChanged();
        return mesh_;
    }

private:
    MeshPtr mesh_;
};

}  // namespace

MeshPtr Star(float outerRadius, float innerRadius, float thickness) {
    Builder b("Star", 1);
    // Thickness is measured from the centre to each apex, so the star is twice that deep.
    const glm::vec3 front(0.0f, 0.0f, -thickness), back(0.0f, 0.0f, thickness);
    glm::vec3 rim[10];
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up: i = 0 is a tip at 90 degrees, i = 1 a notch at
        // 126, and so on to five of each.
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        rim[i] = {r * std::cos(a), r * std::sin(a), 0.0f};
    }
    // Each facet is flat: the star catches the light like a cut gem.
    for (int i = 0; i < 10; ++i) {
        const glm::vec3& p = rim[i];
        const glm::vec3& q = rim[(i + 1) % 10];
        for (const glm::vec3& apex : {front, back}) {
            glm::vec3 n = glm::cross(q - p, apex - p);
            // The cross product may point to either side. The sum of apex and edge midpoint points
            // away from the star's centre, so a negative dot product means that the normal is
            // inward.
            if (glm::dot(n, apex + (p + q) * 0.5f) < 0.0f) n = -n;
            b.AddOriented(0, b.Vertex(p, n, {0, 0}), b.Vertex(q, n, {1, 0}), b.Vertex(apex, n, {0.5f, 1}), n);
        }
    }
    return b.Done();
}

MeshPtr Coin(float radius, float thickness) {
    Builder b("Coin", 1);
    b.Cylinder(0, glm::vec3(0.0f), {0, 0, 1}, radius, thickness, 28);
    // The raised rim on both faces.
    for (float side : {-1.0f, 1.0f}) {
        // The ring's centre line lies in the coin's face, so half the tube is sunk and half stands
        // out. Both rims bring the total thickness to 1.44 times `thickness`.
        b.Torus(0, {0.0f, 0.0f, side * thickness * 0.5f}, {0, 0, 1}, radius * 0.86f, thickness * 0.22f, 28, 8);
    }
    return b.Done();
}

MeshPtr ChestBody(const glm::vec3& size) {
    Builder b("ChestBody", 3);
    const float wall = size.x * 0.07f;
    const glm::vec3 h = size * 0.5f;
    // Floor and four walls: an open box, so that the lid lifts off a hollow.
    b.Box(kWoodSlot, {0.0f, wall * 0.5f, 0.0f}, {size.x, wall, size.z});
    b.Box(kWoodSlot, {0.0f, h.y, -h.z + wall * 0.5f}, {size.x, size.y, wall});
    b.Box(kWoodSlot, {0.0f, h.y, h.z - wall * 0.5f}, {size.x, size.y, wall});
    b.Box(kWoodSlot, {-h.x + wall * 0.5f, h.y, 0.0f}, {wall, size.y, size.z - 2.0f * wall});
    b.Box(kWoodSlot, {h.x - wall * 0.5f, h.y, 0.0f}, {wall, size.y, size.z - 2.0f * wall});
    // The grooves between the planks of the front, back and sides.
    for (int plank = 1; plank < 3; ++plank) {
        const float y = size.y * static_cast<float>(plank) / 3.0f;
        // One slab serves all four sides and stands 0.006 out of each; at equal size its faces
        // would coincide with the wood and flicker. For a height of 0.9 the two lie at 0.3 and
        // 0.6.
        b.Box(kGrooveSlot, {0.0f, y, 0.0f}, {size.x + 0.012f, 0.025f, size.z + 0.012f});
    }
    // Metal bands round the body and the lock plate on its front.
    const float band = size.x * 0.08f;
    for (float x : {-h.x * 0.62f, h.x * 0.62f}) {
        // Stands 0.015 out at front and back, further than the grooves, which it therefore covers.
        // Place and width match the bands of ChestLid: 0.62 of half the width here is 0.31 of the
        // whole there.
        b.Box(kMetalSlot, {x, h.y, 0.0f}, {band, size.y + 0.02f, size.z + 0.03f});
    }
    b.Box(kMetalSlot, {0.0f, size.y - band * 0.6f, -h.z - 0.015f}, {size.x + 0.03f, band * 0.5f, 0.03f});
    b.Box(kMetalSlot, {0.0f, size.y * 0.72f, -h.z - 0.03f}, {size.x * 0.18f, size.y * 0.3f, 0.05f});
    return b.Done();
}

MeshPtr ChestLid(const glm::vec3& size) {
    Builder b("ChestLid", 3);
    // The lid's origin is the hinge at the back top edge; the vault spans the body's depth.
    const float radius = size.z * 0.5f;
    // Puts the vault from z = 0 at the hinge, where the angle is -pi/2, to z = -size.z at the
    // front. Its height is the radius, so size.y isn't used.
    const glm::vec3 center(0.0f, 0.0f, -radius);
    b.Arc(kWoodSlot, center, radius, size.x, -kPi * 0.5f, kPi * 0.5f, 14);
    b.Box(kWoodSlot, center + glm::vec3(0.0f, 0.02f, 0.0f), {size.x, 0.04f, size.z});
    const float band = size.x * 0.08f;
    for (float x : {-size.x * 0.31f, size.x * 0.31f}) {
        b.Arc(kMetalSlot, center + glm::vec3(x, 0, 0), radius + 0.02f, band, -kPi * 0.5f, kPi * 0.5f, 14);
    }
    b.Box(kMetalSlot, center + glm::vec3(0.0f, 0.0f, -radius - 0.02f), {size.x * 0.16f, 0.16f, 0.05f});
    return b.Done();
}

MeshPtr PresentBox(float side) {
    Builder b("PresentBox", 2);
    // The same 0.82 as in PresentLidHeight; change one without the other and the lid floats or
    // sinks.
    const float height = side * 0.82f;
    b.Box(kPaperSlot, {0.0f, height * 0.5f, 0.0f}, {side, height, side});
    const float ribbon = side * 0.18f;
    b.Box(kRibbonSlot, {0.0f, height * 0.5f, 0.0f}, {ribbon, height + 0.01f, side + 0.02f});
    b.Box(kRibbonSlot, {0.0f, height * 0.5f, 0.0f}, {side + 0.02f, height + 0.01f, ribbon});
    return b.Done();
}

float PresentLidHeight(float side) { return side * 0.82f; }

MeshPtr PresentLid(float side) {
    Builder b("PresentLid", 2);
    const float lid = side * 1.08f;
    const float depth = side * 0.22f;
    // Centred at 0.35 of its depth, the lid reaches from -0.15 to 0.85 of it: for side 1, from
    // -0.033 to 0.187. It so laps over the box's rim, and `top` below is its upper face.
    b.Box(kPaperSlot, {0.0f, depth * 0.35f, 0.0f}, {lid, depth, lid});
    const float ribbon = side * 0.18f;
    b.Box(kRibbonSlot, {0.0f, depth * 0.35f, 0.0f}, {ribbon, depth + 0.01f, lid + 0.02f});
    b.Box(kRibbonSlot, {0.0f, depth * 0.35f, 0.0f}, {lid + 0.02f, depth + 0.01f, ribbon});
    // The bow: two loops leaning apart and a knot between them.
    const float top = depth * 0.85f;
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 axis = glm::normalize(glm::vec3(0.0f, 0.35f * s, 1.0f));
        // Each ring reaches 0.17 + 0.05 of the side from its centre, which is 0.2 off the middle
        // and 0.16 above the lid, so the loops touch each other and dip into the lid instead of
        // hovering.
        b.Torus(kRibbonSlot, {s * side * 0.2f, top + side * 0.16f, 0.0f}, axis, side * 0.17f, side * 0.05f, 20, 8);
    }
    b.Cylinder(kRibbonSlot, {0.0f, top + side * 0.05f, 0.0f}, {0, 0, 1}, side * 0.09f, side * 0.14f, 14);
    return b.Done();
}

}  // namespace bw::reward_shapes
