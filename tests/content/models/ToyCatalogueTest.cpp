/*
 * Checks the generated catalogue as data: how many models there are, that meshes are closed and
 * within budget, and that slots, stars, camera values and dicing fit the mode they belong to. The
 * catalogue is loaded once and shared read-only by the fixture's tests, which walk it toy by toy.
 * One test builds two toys afresh and compares them with the stored ones. The tests at the end
 * need no file and try the soap dicing on simple shapes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/models/KnifeShapes.h"
#include "content/models/TableShapes.h"
#include "content/models/ToyCatalogue.h"
#include "content/models/ToyDesigns.h"
#include "content/models/ToyModelBuilder.h"
#include "content/models/ToySetupRules.h"
#include "platform/render/MeshTopology.h"

namespace bw {
namespace {

// The file the build generated: what the game loads at start-up.
class ToyCatalogueTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the file is read a single time.
    static void SetUpTestSuite() { loaded_ = ToyCatalogue::Load(ToyCatalogue::DefaultPath()); }
    // A fatal failure in SetUp makes the framework skip the test body. That keeps Catalogue() from
    // dereferencing an empty optional when the file could not be loaded.
    void SetUp() override { ASSERT_TRUE(loaded_) << "build the bw_model_assets target first"; }
    static const ToyCatalogue& Catalogue() { return *loaded_; }

    template <typename Fn>
    static void ForEachToy(Fn check) {
        for (int m = 0; m < kGameModeCount; ++m)
            for (const ToyModel& toy : Catalogue().Toys(static_cast<GameModes>(m))) {
                // Adds the toy's id to failures reported inside check. An ASSERT in check leaves
                // just that call, so the remaining toys are still visited.
                SCOPED_TRACE(toy.id);
                check(toy);
            }
    }

    // True if the marker occurs anywhere in a slot name of the mode's toys; upper and lower case
    // count as different.
    static bool AnySlotContains(GameModes mode, const std::string& marker) {
        for (const ToyModel& toy : Catalogue().Toys(mode))
            for (const auto& name : toy.slotNames)
                if (name.find(marker) != std::string::npos) return true;
        return false;
    }

private:
    static inline std::optional<ToyCatalogue> loaded_;
};

TEST_F(ToyCatalogueTest, EveryModeHasTwelveDistinctToysInIdentifierOrder) {
    // Declared outside the loop over modes, so an id may not be reused in another mode either.
    std::set<std::string> ids;
    for (int m = 0; m < kGameModeCount; ++m) {
        const auto& toys = Catalogue().Toys(static_cast<GameModes>(m));
        // Has to stop the test on a mismatch, since the loop below indexes up to kToysPerMode.
        ASSERT_EQ(toys.size(), static_cast<size_t>(kToysPerMode));
        for (int i = 0; i < kToysPerMode; ++i) {
            EXPECT_EQ(toys[i].index, i);
            EXPECT_EQ(static_cast<int>(toys[i].mode), m);
            EXPECT_FALSE(toys[i].displayName.empty());
            // insert reports false in second when the id is already in the set.
            EXPECT_TRUE(ids.insert(toys[i].id).second) << toys[i].id;
        }
    }
    // One past the last index and a negative one must both give null, not a neighbouring toy.
    EXPECT_EQ(Catalogue().Find(GameModes::Slime, kToysPerMode), nullptr);
    EXPECT_EQ(Catalogue().Find(GameModes::Slime, -1), nullptr);
}

TEST_F(ToyCatalogueTest, EveryToyMeshIsClosedAndWithinItsBudget) {
    ForEachToy([](const ToyModel& toy) {
        // Toys of these two modes carry a large mesh, and those of the other modes must not.
        const bool large = toy.mode == GameModes::Slime || toy.mode == GameModes::Plastic;
        ASSERT_EQ(static_cast<bool>(toy.largeMesh), large);
        for (const MeshPtr& mesh : {toy.mesh, toy.lowMesh, toy.largeMesh}) {
            // largeMesh is null for the modes without one; the ASSERT above has already settled
            // whether that is right.
            if (!mesh) continue;
            EXPECT_EQ(ClosedSurfaceFault(*mesh), "") << mesh->name;
            EXPECT_GE(mesh->TriangleCount(), 3000u) << mesh->name;
            EXPECT_LE(mesh->TriangleCount(), 20000u) << mesh->name;
            EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
            EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
        }
        EXPECT_LT(toy.lowMesh->TriangleCount(), toy.mesh->TriangleCount());
    });
}

TEST_F(ToyCatalogueTest, EverySlotIsNamedUsedAndFoundByItsOwnNameOnly) {
    ForEachToy([](const ToyModel& toy) {
        EXPECT_GE(toy.slotNames.size(), 3u);
        for (const MeshPtr& mesh : {toy.mesh, toy.lowMesh}) {
            // The slot index is used on both lists below, so their sizes must agree first.
            ASSERT_EQ(mesh->subMeshes.size(), toy.slotNames.size());
            for (size_t s = 0; s < mesh->subMeshes.size(); ++s)
                EXPECT_FALSE(mesh->subMeshes[s].empty()) << toy.slotNames[s];
        }
        // Painted entries are matched by substring, so no slot name may contain another.
        for (const auto& a : toy.slotNames)
            for (const auto& b : toy.slotNames)
                if (&a != &b) {
                    // The two names are told apart by address, not by text, so two slots with the
                    // same name fail here as well. The check runs in both directions, because each
                    // pair comes up twice with a and b swapped.
                    EXPECT_EQ(a.find(b), std::string::npos) << a << " contains " << b;
                }
    });
}

TEST_F(ToyCatalogueTest, SpecialSlotsAreWhereTheirModesLookForThem) {
    EXPECT_TRUE(AnySlotContains(GameModes::Plastic, "Fur"));
    EXPECT_TRUE(AnySlotContains(GameModes::KineticSand, "SPECIALCONE"));
    EXPECT_TRUE(AnySlotContains(GameModes::Plastic, "PhoneScreen"));
    EXPECT_TRUE(AnySlotContains(GameModes::GlassCeramic, "PhoneScreen"));
    // The counter-check: a search that matched everything would pass the lines above but fail
    // here.
    EXPECT_FALSE(AnySlotContains(GameModes::Soap, "Fur"));
}

TEST_F(ToyCatalogueTest, StarsSitOnTheSurfaceFacingOutwards) {
    ForEachToy([](const ToyModel& toy) {
        ASSERT_FALSE(toy.stars.empty());
        const Bounds bounds = toy.mesh->ComputeBounds();
        for (const StarPoint& star : toy.stars) {
            EXPECT_NEAR(glm::length(star.normal), 1.0f, 1e-3f);
            // A star facing outwards has its normal pointing away from the middle of the toy's
            // bounds.
            EXPECT_GT(glm::dot(star.normal, star.position - bounds.Center()), 0.0f);
            EXPECT_GT(star.position.y, bounds.min.y);
        }
    });
}

TEST_F(ToyCatalogueTest, CameraSetupFitsTheToyAndItsMode) {
    ForEachToy([](const ToyModel& toy) {
        const Bounds bounds = toy.mesh->ComputeBounds();
        const ToyCameraSetup& c = toy.camera;
        EXPECT_FLOAT_EQ(c.Platform_Y, bounds.min.y);
        // The knife's origin height at which its edge (1.103 below it) is inside the toy.
        EXPECT_GT(c.Vertical_Cut_Trigger_Height, bounds.min.y + 1.103f);
        // For a toy from y = -0.5 to 0.5 the trigger height must lie between 0.603 and 1.603.
        // Lower, and the edge would be beneath the toy; higher, and it would not have reached it
        // yet.
        EXPECT_LT(c.Vertical_Cut_Trigger_Height, bounds.max.y + 1.103f);
        // Half the diagonal of the bounds is the radius of a sphere around the toy, and the
        // distance less 2.3 must exceed one and a half times that. A diagonal of 2 asks for a
        // distance above 3.8.
        EXPECT_GT(c.Distance - 2.3f, 1.5f * 0.5f * glm::length(bounds.Size()));
        EXPECT_GE(c.Starting_Y, 25.0f);
        EXPECT_LE(c.Starting_Y, 85.0f);
        EXPECT_TRUE(c.IsVerticalCutAllowed || c.IsHorizontalCutAllowed);
        EXPECT_EQ(c.IsSoftBody, toy.mode == GameModes::Slime || toy.mode == GameModes::Plastic);
        // Together with the check that at least one direction is allowed, this means soap must be
        // cut horizontally.
        if (toy.mode == GameModes::Soap) {
            EXPECT_FALSE(c.IsVerticalCutAllowed);
        }
        if (toy.largeMesh) {
            // Grown about its base: still standing on the table, DoubleSize times as tall.
            Bounds large = toy.largeMesh->ComputeBounds();
            // (Its budget is larger, so its extremes differ a little from the normal mesh's.)
            const float tolerance = 0.005f * bounds.Size().y;
            // The tolerance is half a percent of the toy's height, 0.01 for a toy 2 units tall.
            EXPECT_NEAR(large.min.y, bounds.min.y, tolerance);
            EXPECT_NEAR(large.Size().y, bounds.Size().y * c.DoubleSize, tolerance);
        }
    });
}

TEST_F(ToyCatalogueTest, SoapToysAreDicedAndCarryTheirCellMeshes) {
    for (const ToyModel& toy : Catalogue().Toys(GameModes::Soap)) {
        SCOPED_TRACE(toy.id);
        EXPECT_GE(toy.soap.xSlices, 2);
        EXPECT_GE(toy.soap.ySlices, 4);
        EXPECT_GE(toy.soap.zSlices, 2);
        // Both meshes are dereferenced next, so a missing one must end the test here.
        ASSERT_TRUE(toy.soapCellMesh && toy.soapCellMeshLarge);
        // The large cell is twice as wide as the normal one, a fixed factor and not the toy's own
        // DoubleSize.
        EXPECT_NEAR(toy.soapCellMeshLarge->ComputeBounds().Size().x, 2.0f * toy.soapCellMesh->ComputeBounds().Size().x,
                    1e-4f);
    }
    // Zero slices marks a toy that isn't diced.
    for (const ToyModel& toy : Catalogue().Toys(GameModes::Slime)) EXPECT_EQ(toy.soap.xSlices, 0);
}

TEST_F(ToyCatalogueTest, KnivesHaveABladeAHandleAndAnEdgeAlongTheBlade) {
    ASSERT_EQ(Catalogue().Knives().size(), static_cast<size_t>(kKnifeCount));
    for (const KnifeModel& knife : Catalogue().Knives()) {
        SCOPED_TRACE(knife.id);
        // Exactly two sub-meshes, blade and handle, which the slot constants below index.
        ASSERT_EQ(knife.mesh->subMeshes.size(), 2u);
        EXPECT_FALSE(knife.mesh->subMeshes[kKnifeBladeSlot].empty());
        EXPECT_FALSE(knife.mesh->subMeshes[kKnifeHandleSlot].empty());
        EXPECT_EQ(ClosedSurfaceFault(*knife.mesh), "");
        EXPECT_EQ(ClosedSurfaceFault(*knife.lowMesh), "");
        EXPECT_LT(knife.lowMesh->TriangleCount(), knife.mesh->TriangleCount());
        // The edge runs towards +x and must be more than one unit long; swapped ends would give a
        // negative length.
        EXPECT_GT(knife.edgeEnd.x - knife.edgeStart.x, 1.0f);
        EXPECT_GE(knife.edgeStart.x, -0.2f);  // on the blade, not the handle
    }
}

TEST_F(ToyCatalogueTest, TablesAreClosedSlabsWithTheirTopAtZero) {
    ASSERT_EQ(Catalogue().Tables().size(), static_cast<size_t>(kTableCount));
    for (const TableModel& table : Catalogue().Tables()) {
        SCOPED_TRACE(table.id);
        EXPECT_EQ(ClosedSurfaceFault(*table.mesh), "");
        EXPECT_LE(table.mesh->TriangleCount(), 4000u);
        Bounds b = table.mesh->ComputeBounds();
        // The highest point may lie up to 0.45 above or below zero, so the top need not be
        // perfectly flat.
        EXPECT_NEAR(b.max.y, 0.0f, 0.45f);
        EXPECT_GT(b.Size().x, 14.0f);
        EXPECT_GT(b.Size().z, 14.0f);
    }
}

// Built again here, in another process than the generator's, the toys come out the same to the bit.
TEST_F(ToyCatalogueTest, BuildingAgainGivesTheSameModels) {
    for (auto [mode, index] : {std::pair{GameModes::Soap, 0}, std::pair{GameModes::Plastic, 4}}) {
        ToyModel fresh = BuildToyModel(mode, index);
        const ToyModel& stored = *Catalogue().Find(mode, index);
        // Compared to the bit, so the builder must not depend on anything that varies between
        // runs, such as addresses, thread timing or an unseeded random source. A change to the
        // shapes fails here until the catalogue file is generated again.
        EXPECT_EQ(fresh.mesh->positions, stored.mesh->positions);
        EXPECT_EQ(fresh.mesh->subMeshes, stored.mesh->subMeshes);
        EXPECT_EQ(fresh.lowMesh->subMeshes, stored.lowMesh->subMeshes);
        EXPECT_EQ(fresh.stars.size(), stored.stars.size());
        EXPECT_EQ(fresh.soap.xSlices, stored.soap.xSlices);
    }
}

TEST(SoapLayerCells, CountCellsHoldingTheShape) {
    const Bounds bounds{glm::vec3(-1.0f), glm::vec3(1.0f)};
    // Six by five cells across and four layers in height: a full layer holds 6 * 5 = 30 cells, and
    // the result has one count per layer.
    const SoapDivisions divisions{6, 4, 5};
    // A block filling its bounds fills every cell; a ball leaves the corner cells of its end layers empty.
    EXPECT_EQ(SoapLayerCellCounts(Sdf::Box(glm::vec3(0.999f), 0.0f, 0), bounds, divisions),
              (std::vector<int>{30, 30, 30, 30}));
    std::vector<int> ball = SoapLayerCellCounts(Sdf::Sphere(1.0f, 0), bounds, divisions);
    EXPECT_LT(ball.front(), 30);
    // The ball is symmetric about y = 0, so the bottom and top layers hold equally many cells.
    EXPECT_EQ(ball.front(), ball.back());
    // The second layer is nearer the ball's middle, where its cross-section is wider.
    EXPECT_GT(ball[1], ball[0]);
}

TEST(SoapLayerCells, ChosenDivisionsKeepTheFullestLayerInRange) {
    // The block gets four times as wide from first to last, so one fixed division can't be assumed
    // to suit all three.
    for (float halfWidth : {0.5f, 1.0f, 2.0f}) {
        Sdf block = Sdf::Box({halfWidth, 1.0f, 1.0f}, 0.2f, 0);
        Bounds bounds{{-halfWidth, -1.0f, -1.0f}, {halfWidth, 1.0f, 1.0f}};
        SoapDivisions d = SoapDivisionsFor(block, bounds);
        std::vector<int> counts = SoapLayerCellCounts(block, bounds, d);
        // The limits apply to the fullest layer; the others may hold fewer cells.
        int fullest = *std::max_element(counts.begin(), counts.end());
        EXPECT_GE(fullest, kSoapMinLayerCells) << halfWidth;
        EXPECT_LE(fullest, kSoapMaxLayerCells) << halfWidth;
    }
}

}  // namespace
}  // namespace bw
