/*
 * Turns shapes given as distance functions into triangle meshes and checks the results by measures
 * that don't depend on how the triangles are laid out. These are closedness, the Euler
 * characteristic, the enclosed volume and the side of x = 0 a vertex lies on. The last test runs
 * the whole builder, whose simplified meshes must stay closed too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MeshChecks.h"
#include "content/models/SdfGrid.h"
#include "content/models/SdfMesher.h"
#include "content/models/ToyMeshBuilder.h"
#include "platform/render/MeshTopology.h"

namespace bw {
namespace {

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a closed
// mesh the parts outside the surface cancel, so the result is the enclosed volume; it turns
// negative if the triangles face inwards.
double Volume(const Mesh& mesh) {
    double volume = 0.0;
    for (const auto& sub : mesh.subMeshes)
        for (size_t i = 0; i < sub.size(); i += 3)
            volume +=
                glm::dot(mesh.positions[sub[i]], glm::cross(mesh.positions[sub[i + 1]], mesh.positions[sub[i + 2]])) /
                6.0;
    return volume;
}

TEST(SdfMesher, SphereIsClosedOutwardAndOfTheRightVolume) {
    Mesh mesh = PolygoniseGrid(SdfGrid(Sdf::Sphere(0.5f, 0), 40));
    EXPECT_EQ(ClosedSurfaceFault(mesh), "");
    EXPECT_EQ(test::EulerCharacteristic(mesh), 2);
    // Positive volume means the triangles face outwards.
    EXPECT_NEAR(Volume(mesh), 4.0 / 3.0 * M_PI * 0.125, 0.01);
}

TEST(SdfMesher, TorusHasOneHole) {
    Mesh mesh = PolygoniseGrid(SdfGrid(Sdf::Torus(0.35f, 0.12f, 0), 48));
    EXPECT_EQ(ClosedSurfaceFault(mesh), "");
    // A surface with one hole has genus 1, and 2 - 2 * 1 = 0.
    EXPECT_EQ(test::EulerCharacteristic(mesh), 0);
}

TEST(SdfMesher, SeparatePartsEachClose) {
    Sdf twoBalls = Union(Sdf::Sphere(0.2f, 0).Translated(-0.4f, 0, 0), Sdf::Sphere(0.2f, 1).Translated(0.4f, 0, 0));
    Mesh mesh = PolygoniseGrid(SdfGrid(twoBalls, 48));
    EXPECT_EQ(ClosedSurfaceFault(mesh), "");
    // Two separate spheres count 2 each.
    EXPECT_EQ(test::EulerCharacteristic(mesh), 4);
}

TEST(SdfMesher, SplitBySlotFollowsTheNearestPrimitive) {
    Sdf twoBalls = Union(Sdf::Sphere(0.2f, 0).Translated(-0.4f, 0, 0), Sdf::Sphere(0.2f, 1).Translated(0.4f, 0, 0));
    Mesh mesh = PolygoniseGrid(SdfGrid(twoBalls, 48));
    SplitBySlot(mesh, twoBalls, 2);
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    for (int slot = 0; slot < 2; ++slot) {
        ASSERT_FALSE(mesh.subMeshes[slot].empty());
        // The balls reach from x = -0.6 to -0.2 and from 0.2 to 0.6, so the sign of x tells which
        // ball a vertex came from.
        for (uint32_t index : mesh.subMeshes[slot]) EXPECT_EQ(mesh.positions[index].x > 0.0f, slot == 1);
    }
}

TEST(ToyMeshBuilder, EveryQualityOfAMultiSlotShapeStaysClosed) {
    Sdf body = Sdf::Ellipsoid({0.4f, 0.3f, 0.3f}, 0);
    Sdf eyes = Sdf::Sphere(0.06f, 1).Translated(0.15f, 0.12f, 0.25f).MirroredX();
    ToyMeshSettings settings;
    ToyMeshSet set = BuildToyMeshes(SmoothUnion(body, eyes, 0.02f), 2, settings, "Blob", true);
    for (const MeshPtr& mesh : {set.large, set.normal, set.low}) {
        ASSERT_TRUE(mesh);
        EXPECT_EQ(ClosedSurfaceFault(*mesh), "") << mesh->name;
        // The eyes are tiny beside the body, so this shows that simplifying hasn't swallowed their
        // slot.
        EXPECT_GT(mesh->subMeshes[1].size(), 0u) << mesh->name;
        EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
    }
    // Borders between slots are kept whole, so a budget can be passed by a little.
    EXPECT_LE(set.normal->TriangleCount(), settings.normalTriangles * 11 / 10);
    EXPECT_LE(set.low->TriangleCount(), settings.lowTriangles * 11 / 10);
    EXPECT_LT(set.low->TriangleCount(), set.normal->TriangleCount());
}

}  // namespace
}  // namespace bw
