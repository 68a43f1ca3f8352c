/*
 * Cutting a mesh into many pieces must lose nothing, whether by a random shatter or by a regular
 * grid. Each test builds a solid from the shared test meshes, runs it through one slicer, then
 * checks that every closed-solid invariant holds per piece and that the piece volumes add up to
 * the source volume. The two checks complement each other: a piece can be closed yet too big, and
 * volumes can agree while a surface is torn. Several tests reuse one slicer for successive calls,
 * so results must not depend on what an earlier call left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/slicer/MeshSlicer.h"
#include "platform/slicer/TestMeshes.h"

namespace bw {
namespace {

using test::Volume;
using test::WatertightFault;

// The volumes are signed, so a piece wound inside out subtracts from the sum and shows up as a
// mismatch. Pointers are dereferenced unchecked; callers pass non-null meshes.
double TotalVolume(const std::vector<MeshPtr>& meshes) {
    double volume = 0.0;
    for (const auto& mesh : meshes) volume += Volume(*mesh);
    return volume;
}

struct ShatterCase {
    const char* name;
    // A plain function pointer: lambdas in the table must capture nothing, and the mesh is built
    // only when its test runs.
    Mesh (*make)();
    int pieces;
    bool convex;
};

class ShatterMesh : public testing::TestWithParam<ShatterCase> {};

// Every shard is closed, carries its cut faces in the one slot after the mesh's own, and together they are
// the original volume; a convex solid breaks into convex shards.
TEST_P(ShatterMesh, ShardsAreClosedAndAddUp) {
    const ShatterCase& c = GetParam();
    const Mesh mesh = c.make();
    MeshSlicer slicer;

    std::vector<Shard> shards = slicer.Shatter(mesh, c.pieces, 7);

    ASSERT_EQ(shards.size(), static_cast<size_t>(c.pieces));
    std::vector<MeshPtr> meshes;
    for (const Shard& shard : shards) {
        // ASSERT rather than EXPECT, because the checks below dereference the mesh.
        ASSERT_TRUE(shard.mesh);
        EXPECT_EQ(WatertightFault(*shard.mesh), "");
        // The slot count is exact here: a cube has sides, bottom and top, so each of its shards
        // must have 4 slots; an icosphere has 1, so its shards have 2.
        EXPECT_EQ(shard.mesh->subMeshes.size(), mesh.subMeshes.size() + 1);
        // Compared without tolerance, so the centre has to come out bit for bit as the middle of
        // the shard's own bounds.
        EXPECT_EQ(shard.center, shard.mesh->ComputeBounds().Center());
        if (c.convex) {
            EXPECT_TRUE(test::IsConvex(*shard.mesh, 1e-3));
        }
        meshes.push_back(shard.mesh);
    }
    // The tolerance scales with the solid: for the cube of volume 8 it is 8e-5.
    EXPECT_NEAR(TotalVolume(meshes), Volume(mesh), 1e-5 * Volume(mesh));
}

const ShatterCase kShatterCases[] = {
    {"Cube", test::Cube, 12, true},
    {"Icosphere", [] { return test::Icosphere(3); }, 16, true},
    {"Blob", [] { return test::Blob(4); }, 10, false},
};
// The case name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ShatterMesh, testing::ValuesIn(kShatterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshSlicerShatter, SameSeedSamePieces) {
    const Mesh mesh = test::Icosphere(2);
    MeshSlicer slicer;

    std::vector<Shard> first = slicer.Shatter(mesh, 8, 42);
    std::vector<Shard> again = slicer.Shatter(mesh, 8, 42);
    std::vector<Shard> other = slicer.Shatter(mesh, 8, 43);

    ASSERT_EQ(first.size(), again.size());
    // Exact equality on purpose: the same seed has to repeat the order of shards, vertices and
    // indices, not just similar shapes.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].mesh->positions, again[i].mesh->positions);
        EXPECT_EQ(first[i].mesh->subMeshes, again[i].mesh->subMeshes);
    }
    EXPECT_NE(first[0].mesh->positions, other[0].mesh->positions);
}

TEST(MeshSlicerShatter, OnePieceOrFewerKeepsTheMeshWhole) {
    const Mesh mesh = test::Cube();
    MeshSlicer slicer;
    // The cube is centred on the origin, so the single uncut shard must have its centre at exactly
    // zero.
    for (int count : {1, 0, -3}) {
        std::vector<Shard> shards = slicer.Shatter(mesh, count, 1);
        ASSERT_EQ(shards.size(), 1u);
        EXPECT_EQ(shards[0].mesh->positions, mesh.positions);
        EXPECT_EQ(shards[0].center, glm::vec3(0.0f));
    }
}

// Two unit-apart cubes: x in [-3, -1] and [1, 3].
Mesh TwoCubes() {
    Mesh mesh = test::Cube();
    // Taken before the right cube is appended: its 24 vertices then start at 24, so its index 5
    // becomes 29.
    const size_t half = mesh.positions.size();
    Mesh right = test::Cube();
    // Both shifts come before the merge; afterwards this loop would move the right cube as well.
    for (auto& p : mesh.positions) p.x -= 2.0f;
    for (auto& p : right.positions) p.x += 2.0f;
    mesh.positions.insert(mesh.positions.end(), right.positions.begin(), right.positions.end());
    mesh.normals.insert(mesh.normals.end(), right.normals.begin(), right.normals.end());
    mesh.uvs.insert(mesh.uvs.end(), right.uvs.begin(), right.uvs.end());
    mesh.colors.insert(mesh.colors.end(), right.colors.begin(), right.colors.end());
    for (size_t sub = 0; sub < mesh.subMeshes.size(); ++sub) {
        for (uint32_t v : right.subMeshes[sub]) mesh.subMeshes[sub].push_back(static_cast<uint32_t>(v + half));
    }
    return mesh;
}

// Cells are the grid boxes of the mesh's bounds, column-major, each closed; boxes the mesh misses are absent.
TEST(MeshSlicerDice, CutsTheBoundsIntoGridCells) {
    struct Case {
        const char* name;
        Mesh mesh;
        int columns, rows;
        std::vector<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        {"cube 3 x 4",
         test::Cube(),
         3,
         4,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {"cube 1 x 1", test::Cube(), 1, 1, {{0, 0}}},
        {"gap in the middle", TwoCubes(), 3, 1, {{0, 0}, {2, 0}}},
        {"bad counts become one", test::Cube(), 0, -1, {{0, 0}}},
    };
    MeshSlicer slicer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bounds bounds = c.mesh.ComputeBounds();
        // The grid lies in x and z, so y is never divided. Counts below one are raised to one, as
        // expected of the slicer: 3 x 4 on the cube gives cells of 2/3 by 2 by 0.5.
        const glm::vec3 cell = bounds.Size() / glm::vec3(std::max(c.columns, 1), 1, std::max(c.rows, 1));

        std::vector<DiceCell> cells = slicer.Dice(c.mesh, c.columns, c.rows);

        ASSERT_EQ(cells.size(), c.cells.size());
        std::vector<MeshPtr> meshes;
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(std::make_pair(cells[i].column, cells[i].row), c.cells[i]);
            EXPECT_EQ(WatertightFault(*cells[i].mesh), "");
            // At most one extra slot, since a cell that no cut touches need not have a cut face.
            EXPECT_LE(cells[i].mesh->subMeshes.size(), c.mesh.subMeshes.size() + 1);
            const Bounds got = cells[i].mesh->ComputeBounds();
            // Checking one side on each axis is enough to place the cell. Column 1 of the 3 x 4
            // cube starts at -1 + 2/3, and row 1 ends at -1 + 2 * 0.5 = 0. This works only because
            // these solids fill their cells up to the grid lines.
            EXPECT_NEAR(got.min.x, bounds.min.x + cell.x * cells[i].column, 1e-5f);
            EXPECT_NEAR(got.max.z, bounds.min.z + cell.z * (cells[i].row + 1), 1e-5f);
            meshes.push_back(cells[i].mesh);
        }
        EXPECT_NEAR(TotalVolume(meshes), Volume(c.mesh), 1e-5);
    }
}

TEST(MeshSlicerDice, ToyShapeIntoEightByEight) {
    const Mesh mesh = test::Blob(4);
    MeshSlicer slicer;

    std::vector<DiceCell> cells = slicer.Dice(mesh, 8, 8);

    // The lumpy outline leaves some of the 64 boxes empty, so only a lower bound is asked for.
    ASSERT_GT(cells.size(), 40u);
    std::vector<MeshPtr> meshes;
    for (const DiceCell& cell : cells) {
        EXPECT_EQ(WatertightFault(*cell.mesh), "") << cell.column << ", " << cell.row;
        meshes.push_back(cell.mesh);
    }
    EXPECT_NEAR(TotalVolume(meshes), Volume(mesh), 1e-5 * Volume(mesh));
}

// Smooth spheres of 20k and 80k triangles: the grid's lines pass through their vertices and close by them,
// so later cuts meet slivers of the earlier cut faces. Every cell is still closed, and together they are
// the sphere.
TEST(MeshSlicerDice, DetailedSpheresIntoEightByEight) {
    MeshSlicer slicer;
    for (const int subdivisions : {5, 6}) {
        const Mesh mesh = test::Icosphere(subdivisions);
        SCOPED_TRACE(std::to_string(mesh.TriangleCount()) + " triangles");

        std::vector<DiceCell> cells = slicer.Dice(mesh, 8, 8);

        // Cells are 0.25 wide, so a corner cell's nearest point to the axis is (0.75, 0.75), at
        // distance 1.06 and outside the unit sphere. Its neighbour reaches (0.5, 0.75), at 0.90,
        // and is hit: 64 - 4 = 60.
        EXPECT_EQ(cells.size(), 60u);  // the corner cells miss the sphere
        std::vector<MeshPtr> meshes;
        for (const DiceCell& cell : cells) {
            EXPECT_EQ(WatertightFault(*cell.mesh), "") << cell.column << ", " << cell.row;
            meshes.push_back(cell.mesh);
        }
        EXPECT_NEAR(TotalVolume(meshes), Volume(mesh), 1e-5 * Volume(mesh));
    }
}

}  // namespace
}  // namespace bw
