/*
 * Describes the table tops as distance fields and lists them with their identifiers and names. The
 * flat slabs are moved down by their half thickness, which puts the upper face at y = 0. The list
 * holds function pointers, so a shape is only built when a caller runs its make.
 */
#include "content/models/TableShapes.h"

#include <cmath>

#include "content/models/ToyShapeParts.h"

namespace bw {
namespace {

using glm::vec3;
constexpr vec3 kAxisY(0, 1, 0);
constexpr float kHalfThickness = 0.4f;
constexpr float kEdgeRounding = 0.15f;
constexpr float kRadius = 9.0f;

Sdf Disc(float radius) {
    return Sdf::Cylinder(radius, kHalfThickness, kEdgeRounding, 0).Translated(0, -kHalfThickness, 0);
}

// A regular polygon of `sides` with the given inner radius.
Sdf Polygon(int sides, float inner) {
    // The slab is so long in z that only its two x faces shape the outline, each at `inner` from
    // the centre.
    Sdf slab = Sdf::Box({inner, kHalfThickness, 50.0f}, 0.0f, 0).Translated(0, -kHalfThickness, 0);
    // The disc comes first: an intersection's bounds are those of its first operand.
    Sdf result = Disc(inner * 1.2f);
    // One slab gives two opposite edges, so `sides` must be even: 6 sides take slabs at 0, 60 and
    // 120 degrees. The hexagon's corners lie at about 1.155 times `inner`, within the disc's 1.2;
    // a square's, at 1.414, would be cut off.
    for (int i = 0; i < sides / 2; ++i)
        result = SmoothIntersect(
            result, slab.Rotated(kAxisY, 360.0f * static_cast<float>(i) / static_cast<float>(sides)), kEdgeRounding);
    return result;
}

Sdf Round() { return Disc(kRadius); }

// The ring spans radii 8.3 to 9.1 and rises to y = 0.4, a rim above the flat disc.
Sdf Pond() { return Union(Disc(kRadius), Sdf::Torus(kRadius - 0.3f, 0.4f, 0)); }

Sdf Square() { return Sdf::Box({8.5f, kHalfThickness, 8.5f}, 0.3f, 0).Translated(0, -kHalfThickness, 0); }

Sdf Hexagon() { return Polygon(6, 8.5f); }

Sdf Octagon() { return Polygon(8, 8.5f); }

Sdf Meadow() {
    return SmoothUnion(Disc(kRadius), Sdf::Ellipsoid({kRadius, 0.5f, kRadius}, 0).Translated(0, -0.5f, 0), 0.3f);
}

// The ellipsoid is slightly smaller than the slab in x and z and gives the outline, while the slab
// gives the flat faces. The slab comes first for its bounds.
Sdf Beach() {
    Sdf slab = Sdf::Box({11.0f, kHalfThickness, 8.0f}, 0.15f, 0).Translated(0, -kHalfThickness, 0);
    return SmoothIntersect(slab, Sdf::Ellipsoid({10.5f, 6.0f, 7.8f}, 0), 0.2f);
}

Sdf Flower() {
    Sdf petals = Disc(7.0f);
    for (int i = 0; i < 8; ++i) {
        // Eight petals, 45 degrees apart, are centred on the disc's rim and reach out to 7 + 2.4 =
        // 9.4.
        float angle = 6.2831853f * static_cast<float>(i) / 8.0f;
        petals = SmoothUnion(petals,
                             Sdf::Cylinder(2.4f, kHalfThickness, kEdgeRounding, 0)
                                 .Translated(7.0f * std::cos(angle), -kHalfThickness, 7.0f * std::sin(angle)),
                             0.4f);
    }
    return petals;
}

// The position in this list is the index BuildTableModel takes.
const std::array<TableDesign, kTableCount> kTables = {{
    {"table_wood", "Wood", Round},
    {"table_water", "Water", Pond},
    {"table_marble", "Marble", Square},
    {"table_tiles", "Tiles", Hexagon},
    {"table_metal", "Metal", Octagon},
    {"table_grass", "Grass", Meadow},
    {"table_sand", "Sand", Beach},
    {"table_candy", "Candy", Flower},
}};

}  // namespace

const std::array<TableDesign, kTableCount>& TableDesigns() { return kTables; }

}  // namespace bw
