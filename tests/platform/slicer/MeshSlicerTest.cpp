/*
 * Checks the mesh slicer by geometry instead of by exact triangles: the pieces must be closed and
 * must add up to the solid they came from. Table-driven suites run many shapes and planes, first
 * those that cut and then those that must leave the mesh whole. Single tests cover the settings
 * for the cut face: its sub-mesh, colour, texture mapping, inner points, welding, and the planes
 * of later cuts. In each piece the original sub-meshes come first, and by default the cut face
 * follows as one more, which is why the tests index it by the original count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/slicer/MeshSlicer.h"
#include "platform/slicer/TestMeshes.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

using test::Area;
using test::LongestEdge;
using test::Volume;
using test::WatertightFault;

// Relative: the checks multiply it by the solid's volume or surface area.
constexpr double kTolerance = 1e-5;

// Sums only the leading sub-meshes, which leaves out the cut face that slicing adds behind them.
double OwnArea(const Mesh& mesh, size_t ownSubMeshes) {
    double area = 0.0;
    for (size_t i = 0; i < ownSubMeshes; ++i) area += Area(mesh, i);
    return area;
}

struct SliceCase {
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    Mesh (*make)();
    Plane plane;
    double crossSection;  // expected area of the cut face, or < 0 when not known in closed form
};

class SliceConservesSolid : public testing::TestWithParam<SliceCase> {};

// The pieces must be closed, lie on their own side, and together be the original solid: its volume, its
// surface, and one cut face per piece of the same area, facing away from the piece.
TEST_P(SliceConservesSolid, PiecesAreClosedAndAddUp) {
    const SliceCase& c = GetParam();
    const Mesh mesh = c.make();
    // An open input would make the volume comparison below meaningless, so the test stops here if
    // the shape itself has a gap.
    ASSERT_EQ(WatertightFault(mesh), "");
    const size_t own = mesh.subMeshes.size();
    MeshSlicer slicer;

    SliceResult result = slicer.Slice(mesh, c.plane);

    ASSERT_TRUE(result.cut);
    ASSERT_TRUE(result.upper && result.lower);
    for (const Mesh* piece : {result.upper.get(), result.lower.get()}) {
        EXPECT_EQ(WatertightFault(*piece), "") << (piece == result.upper.get() ? "upper" : "lower");
        ASSERT_EQ(piece->subMeshes.size(), own + 1);
        EXPECT_GT(Volume(*piece), 0.0);
    }
    const double volume = Volume(mesh);
    EXPECT_NEAR(Volume(*result.upper) + Volume(*result.lower), volume, kTolerance * volume);
    const double area = OwnArea(mesh, own);
    // Slicing divides the original surface but must neither lose nor double any of it, so the two
    // shares add up to the whole. The cut faces are compared separately.
    EXPECT_NEAR(OwnArea(*result.upper, own) + OwnArea(*result.lower, own), area, kTolerance * area);
    const double upperCap = Area(*result.upper, own), lowerCap = Area(*result.lower, own);
    EXPECT_GT(upperCap, 0.0);
    // The tolerance scales with the whole surface, not with the cut face, so a small face gets the
    // same absolute margin.
    EXPECT_NEAR(upperCap, lowerCap, kTolerance * area);
    if (c.crossSection >= 0.0) {
        EXPECT_NEAR(upperCap, c.crossSection, kTolerance * area);
    }

    // The upper piece lies on the positive side of the plane and the lower on the negative. The
    // small margin allows for rounding at cut vertices.
    for (const auto& p : result.upper->positions) EXPECT_GE(c.plane.SignedDistance(p), -1e-5f);
    for (const auto& p : result.lower->positions) EXPECT_LE(c.plane.SignedDistance(p), 1e-5f);
}

// The cube runs from -1 to 1, so a cut along an axis has area 2 * 2 = 4, and one through opposite
// edges 2 * 2√2 = 4√2. Several planes run exactly through vertices or edges, or miss them by a
// hair (2e-6, 4e-5), where a corner could be put on the wrong side or a sliver could arise.
const SliceCase kSliceCases[] = {
    {"CubeOblique", test::Cube, Plane({1, 2, 3}, 0.3f), -1},
    {"CubeAxis", test::Cube, Plane({0, 0, 1}, 0.25f), 4},
    {"CubeThroughCornersAndEdges", test::Cube, Plane({1, -1, 0}, 0.0f), 4 * std::sqrt(2.0)},
    {"GridCubeAlongEdges", [] { return test::GridCube(4); }, Plane({1, 0, 0}, 0.0f), 4},
    {"GridCubeNearlyOnVertices", [] { return test::GridCube(4); }, Plane({1, 0, 0}, 2e-6f), 4},
    {"GridCubeSliver", [] { return test::GridCube(4); }, Plane({1, 0, 0}, 4e-5f), 4},
    {"GridCubeThinSliceOff", [] { return test::GridCube(4); }, Plane({1, 0, 0}, 1.0f - 1e-4f), 4},
    {"IcosphereOblique", [] { return test::Icosphere(3); }, Plane({0.3f, 1, -0.2f}, 0.1f), -1},
    {"IcosphereThroughVertices", [] { return test::Icosphere(3); }, Plane({0, 0, 1}, 0.0f), -1},
    {"UShapeTwoLoops", test::UShape, Plane({0, 1, 0}, 2.0f), 2},
    {"UShapeFaceInPlane", test::UShape, Plane({0, 1, 0}, 1.0f), 2},  // the gap's floor stays uncapped
    {"FrameWithHole", test::Frame, Plane({0, 0, 1}, 0.5f), 12},
    {"FrameTwoBars", test::Frame, Plane({0, 1, 0}, 0.0f), 2},
    {"TorusFlatAlongEdges", [] { return test::Torus(2, 0.5f, 48, 16); }, Plane({0, 0, 1}, 0.0f), -1},
    {"TorusFlatWithHole", [] { return test::Torus(2, 0.5f, 48, 16); }, Plane({0, 0, 1}, 0.2f), -1},
    {"TorusTwoLoops", [] { return test::Torus(2, 0.5f, 48, 16); }, Plane({1, 0, 0}, 0.1f), -1},
    {"TorusOblique", [] { return test::Torus(2, 0.5f, 48, 16); }, Plane({0.2f, 0.3f, 1}, 0.1f), -1},
    {"BlobOblique", [] { return test::Blob(4); }, Plane({0.5f, 1, 0.3f}, 0.2f), -1},
    {"BlobSideways", [] { return test::Blob(4); }, Plane({1, 0, 0.1f}, 0.4f), -1},
};
// Names each case in the test output. GoogleTest accepts only letters, digits and underscores
// here, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Shapes, SliceConservesSolid, testing::ValuesIn(kSliceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MissCase {
    const char* name;
    Mesh (*make)();
    Plane plane;
    bool logged;  // bad input says so; a plain miss is quiet
};

class SliceMisses : public testing::TestWithParam<MissCase> {};

// Cuts must give the same answer as Slice for every case, without building any pieces.
TEST_P(SliceMisses, ReportsNothingCut) {
    const MissCase& c = GetParam();
    const Mesh mesh = c.make();
    LogCapture log;
    MeshSlicer slicer;

    SliceResult result = slicer.Slice(mesh, c.plane);

    EXPECT_FALSE(result.cut);
    EXPECT_FALSE(result.upper);
    EXPECT_FALSE(result.lower);
    EXPECT_FALSE(MeshSlicer::Cuts(mesh, c.plane));
    // Slice and Cuts both run under this capture, so only the presence of a message is compared,
    // not the number.
    EXPECT_EQ(log.Problems() > 0, c.logged);
}

Mesh WithBadIndex() {
    Mesh mesh = test::Cube();
    // Points the last corner far past the end of the vertex array; the slicer must notice before
    // it reads there.
    mesh.subMeshes[0].back() = 999;
    return mesh;
}

Mesh WithShortUvs() {
    Mesh mesh = test::Cube();
    // Leaves one uv fewer than there are positions, so the last vertex has none.
    mesh.uvs.pop_back();
    return mesh;
}

Plane NanPlane() {
    Plane plane;
    // Set on a finished plane, so the value does not pass through the constructor that takes a
    // normal and a distance.
    plane.distance = std::nanf("");
    return plane;
}

// A plane that only touches the solid cuts nothing: {1, 1, 0} with 2 is x + y = 2, which meets the
// cube just along the edge x = y = 1. The same holds 2e-6 inside a face, whereas the thin slice
// above, 1e-4 inside, does cut. An empty mesh counts as a plain miss, not as bad input.
const MissCase kMissCases[] = {
    {"Beyond", test::Cube, Plane({0, 1, 0}, 2.0f), false},
    {"TouchesTopFace", test::Cube, Plane({0, 1, 0}, 1.0f), false},
    {"TouchesTopFaceFromAbove", test::Cube, Plane({0, -1, 0}, -1.0f), false},
    {"WithinEpsilonOfFace", test::Cube, Plane({1, 0, 0}, 1.0f - 2e-6f), false},
    {"TouchesEdge", test::Cube, Plane({1, 1, 0}, 2.0f), false},
    {"TouchesCorner", test::Cube, Plane({1, 1, 1}, 3.0f), false},
    {"EmptyMesh", [] { return Mesh{}; }, Plane({0, 1, 0}, 0.0f), false},
    {"ZeroNormal", test::Cube, Plane({0, 0, 0}, 0.0f), true},
    {"NanDistance", test::Cube, NanPlane(), true},
    {"IndexPastVertices", WithBadIndex, Plane({0, 1, 0}, 0.0f), true},
    {"ArraysOfDifferentLengths", WithShortUvs, Plane({0, 1, 0}, 0.0f), true},
};
INSTANTIATE_TEST_SUITE_P(Cases, SliceMisses, testing::ValuesIn(kMissCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The prism's sides, bottom and top are sub-meshes 0, 1 and 2; its uvs and colours are linear in the
// position, so cut vertices must carry exactly AttributeAt of where they are.
TEST(MeshSlicer, KeepsSubMeshesAndInterpolatesAttributes) {
    const Mesh mesh = test::UShape();
    const Plane plane({0.05f, 0.05f, 1.0f}, 0.5f);  // crosses the sides only
    SliceSettings settings;
    // The shape has sub-meshes 0 to 2, so slots 3 and 4 must be created empty to give the cut face
    // index 5, six in all.
    settings.capSubMesh = 5;
    settings.capColor = glm::vec4(0.2f, 0.3f, 0.4f, 1.0f);
    settings.uvScale = 2.0f;
    MeshSlicer slicer;

    SliceResult result = slicer.Slice(mesh, plane, settings);

    ASSERT_TRUE(result.cut);
    for (bool upper : {true, false}) {
        SCOPED_TRACE(upper ? "upper" : "lower");
        const Mesh& piece = upper ? *result.upper : *result.lower;
        ASSERT_EQ(piece.subMeshes.size(), 6u);
        EXPECT_FALSE(piece.subMeshes[0].empty());
        // The plane crosses only the sides, so the bottom must go whole to the lower piece and the
        // top whole to the upper one.
        EXPECT_EQ(piece.subMeshes[1].empty(), upper);
        EXPECT_EQ(piece.subMeshes[2].empty(), !upper);
        EXPECT_TRUE(piece.subMeshes[3].empty() && piece.subMeshes[4].empty());
        EXPECT_EQ(WatertightFault(piece), "");
        for (size_t sub = 0; sub < 3; ++sub) {
            for (uint32_t v : piece.subMeshes[sub]) {
                test::Attributes expected = test::AttributeAt(piece.positions[v]);
                EXPECT_NEAR(glm::distance(piece.uvs[v], expected.uv), 0.0f, 1e-5f);
                EXPECT_NEAR(glm::distance(piece.colors[v], expected.color), 0.0f, 1e-5f);
            }
        }

        // The upper piece lies on the side the normal points to, so its cut face looks the
        // opposite way.
        const glm::vec3 outward = upper ? -plane.normal : plane.normal;
        const auto& cap = piece.subMeshes[5];
        ASSERT_FALSE(cap.empty());
        const uint32_t first = cap[0];
        for (size_t i = 0; i < cap.size(); i += 3) {
            const glm::vec3 a = piece.positions[cap[i]], b = piece.positions[cap[i + 1]],
                            c = piece.positions[cap[i + 2]];
            // Checks the winding of each cut-face triangle against that direction. Zero is
            // accepted, so triangles without area pass.
            EXPECT_GE(glm::dot(glm::cross(b - a, c - a), outward), 0.0f);
        }
        for (uint32_t v : cap) {
            EXPECT_NEAR(glm::distance(piece.normals[v], outward), 0.0f, 1e-6f);
            EXPECT_EQ(piece.colors[v], settings.capColor);
            EXPECT_NEAR(plane.SignedDistance(piece.positions[v]), 0.0f, 1e-5f);
            // Planar: distances on the texture are distances on the cut, times the scale.
            EXPECT_NEAR(glm::distance(piece.uvs[v], piece.uvs[first]),
                        2.0f * glm::distance(piece.positions[v], piece.positions[first]), 1e-4f);
        }
    }
}

// Glass stretches the cut face over the texture region once; both pieces' caps match.
// A soft body's cut face gets points inside it: the face stays closed and as large, and no triangle of it
// spans the face as the outline-only fan's slivers do.
TEST(MeshSlicer, InnerSpacingFillsTheCutFaceWithSmallTriangles) {
    const Mesh sphere = test::Icosphere(3);
    const size_t cap = sphere.subMeshes.size();
    const Plane plane = Plane::FromPointNormal({0.1f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f});
    MeshSlicer slicer;
    // The baseline with default settings: same plane, but a face built from its outline alone.
    const SliceResult outlineOnly = slicer.Slice(sphere, plane);
    SliceSettings settings;
    settings.capInnerSpacing = 0.2f;
    const SliceResult filled = slicer.Slice(sphere, plane, settings);
    ASSERT_TRUE(outlineOnly.cut && filled.cut);
    for (const Mesh* piece : {filled.upper.get(), filled.lower.get()}) {
        EXPECT_EQ(WatertightFault(*piece), "");
        EXPECT_NEAR(Area(*piece, cap), Area(*outlineOnly.upper, cap), 1e-4);
        EXPECT_NEAR(plane.SignedDistance(piece->positions.back()), 0.0f, 1e-5f) << "inner points lie in the plane";
        // With a spacing of 0.2 no edge of the face may reach 0.6.
        EXPECT_LT(LongestEdge(*piece, cap), 3.0f * settings.capInnerSpacing);
    }
    EXPECT_GT(LongestEdge(*outlineOnly.upper, cap), 1.5f) << "without inner points the fan's edges cross the face";
    EXPECT_GT(filled.upper->subMeshes[cap].size(), outlineOnly.upper->subMeshes[cap].size());
}

// Whatever the size of the cut, the bounds of its uvs must be exactly the chosen region, here from
// (0.25, 0.5) to (0.75, 1), on both pieces.
TEST(MeshSlicer, FitRegionSpansTheRegion) {
    SliceSettings settings = SliceSettings::Glass();
    settings.uvRegionMin = {0.25f, 0.5f};
    settings.uvRegionMax = {0.75f, 1.0f};
    MeshSlicer slicer;

    SliceResult result = slicer.Slice(test::Icosphere(2), Plane({1, 1, 0}, 0.3f), settings);

    ASSERT_TRUE(result.cut);
    for (const Mesh* piece : {result.upper.get(), result.lower.get()}) {
        // Start values lie beyond any expected uv and are swapped round, so the first vertex
        // replaces both.
        glm::vec2 lo(10.0f), hi(-10.0f);
        for (uint32_t v : piece->subMeshes.back()) {
            lo = glm::min(lo, piece->uvs[v]);
            hi = glm::max(hi, piece->uvs[v]);
        }
        EXPECT_NEAR(glm::distance(lo, settings.uvRegionMin), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(hi, settings.uvRegionMax), 0.0f, 1e-5f);
    }
}

// Without welding, every split triangle gets its own cut vertices; the pieces stay closed by position.
TEST(MeshSlicer, UnweldedCutStaysClosed) {
    const Mesh mesh = test::Icosphere(3);
    const Plane plane({0.1f, 1, 0.2f}, 0.05f);
    SliceSettings unwelded;
    unwelded.weld = false;
    MeshSlicer slicer;

    SliceResult welded = slicer.Slice(mesh, plane);
    SliceResult split = slicer.Slice(mesh, plane, unwelded);

    ASSERT_TRUE(welded.cut && split.cut);
    // More vertices for the same shape: the cut points are repeated, while the volume stays equal
    // to that of the welded piece.
    EXPECT_GT(split.upper->VertexCount(), welded.upper->VertexCount());
    EXPECT_EQ(WatertightFault(*split.upper), "");
    EXPECT_EQ(WatertightFault(*split.lower), "");
    EXPECT_NEAR(Volume(*split.upper), Volume(*welded.upper), 1e-6);
}

// A cube without its +x face: the cut outline is open, gets closed straight, and the slicer says so.
TEST(MeshSlicer, OpenMeshIsClosedStraightAndLogged) {
    Mesh mesh = test::Cube();
    auto& sides = mesh.subMeshes[0];
    // Six indices are two triangles, that is, one quad.
    sides.erase(sides.begin() + 6, sides.begin() + 12);  // the second side quad faces +x
    LogCapture log;
    MeshSlicer slicer;

    SliceResult result = slicer.Slice(mesh, Plane({0, 0, 1}, 0.0f));

    ASSERT_TRUE(result.cut);
    EXPECT_EQ(log.Problems(), 1);
    // The outline now has three sides of the square. Closing it with a straight line where the
    // face was gives the full 2 * 2 = 4 again, and sub-mesh 3 is the cut face behind the cube's
    // own three.
    EXPECT_NEAR(Area(*result.upper, 3), 4.0, 1e-5);
    EXPECT_NEAR(Area(*result.lower, 3), 4.0, 1e-5);
}

// Triangles of the sub-mesh with corners on both sides of the plane, beyond epsilon.
size_t TrianglesAcross(const Mesh& mesh, size_t subMesh, const Plane& plane) {
    // A corner this close to the plane counts for neither side, so a triangle that merely ends on
    // the plane does not count as crossing it.
    constexpr float kEpsilon = 1e-4f;
    size_t across = 0;
    const std::vector<uint32_t>& indices = mesh.subMeshes[subMesh];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        bool above = false;
        bool below = false;
        for (size_t k = 0; k < 3; ++k) {
            const float d = plane.SignedDistance(mesh.positions[indices[i + k]]);
            above = above || d > kEpsilon;
            below = below || d < -kEpsilon;
        }
        across += above && below ? 1 : 0;
    }
    return across;
}

// A layer of a toy shape cut off with the soap cutter's strips and cells to come: no cut-face triangle
// straddles a later cut, and cutting the layer by them, strip after strip and cell after cell, still gives
// closed cells that add up to the layer.
TEST(MeshSlicer, LaterCutsPassBetweenTheCutFacesTriangles) {
    const Mesh mesh = test::Blob(4);
    // Ordered by rising x, because the loop below cuts off the lower part each time and passes the
    // upper part on to the next column.
    const std::vector<Plane> columns = {Plane({1, 0, 0}, -0.4f), Plane({1, 0, 0}, 0.1f), Plane({1, 0, 0}, 0.5f)};
    const std::vector<Plane> rows = {Plane({0, 0, 1}, -0.3f), Plane({0, 0, 1}, 0.2f)};
    std::vector<Plane> grid = columns;
    grid.insert(grid.end(), rows.begin(), rows.end());
    MeshSlicer slicer;
    // The cut face is added behind the mesh's own sub-meshes, so this is its index in the layer.
    const size_t capSlot = mesh.subMeshes.size();

    // The last argument lists the cuts still to come, so that the triangles of the new face can be
    // laid out along them.
    const SliceResult layer = slicer.Slice(mesh, Plane({0, 1, 0}, 0.3f), {}, grid);

    ASSERT_TRUE(layer.cut);
    for (const Plane& cut : grid) {
        EXPECT_EQ(TrianglesAcross(*layer.upper, capSlot, cut), 0u);
        EXPECT_EQ(TrianglesAcross(*layer.lower, capSlot, cut), 0u);
    }
    std::vector<MeshPtr> strips;
    MeshPtr rest = layer.upper;
    for (const Plane& cut : columns) {
        // Only the rows are passed on: the columns are parallel to this cut, so none of them can
        // cross its face.
        const SliceResult strip = slicer.Slice(*rest, cut, {}, rows);
        ASSERT_TRUE(strip.cut);
        for (const Plane& row : rows) EXPECT_EQ(TrianglesAcross(*strip.upper, capSlot, row), 0u);
        strips.push_back(strip.lower);
        rest = strip.upper;
    }
    // Three column cuts give four strips; the last one is what remains beyond the highest column.
    strips.push_back(rest);
    double volume = 0.0;
    // A copy of the pointer, since piece moves on to the uncut remainder while strips stays as it
    // is.
    for (MeshPtr piece : strips) {
        for (const Plane& cut : rows) {
            const SliceResult cell = slicer.Slice(*piece, cut);
            // A strip may lie wholly on one side of a row. It is then kept whole and goes on to
            // the next row, and its volume is counted once, after the loop.
            if (!cell.cut) continue;
            EXPECT_EQ(WatertightFault(*cell.lower), "");
            volume += Volume(*cell.lower);
            piece = cell.upper;
        }
        EXPECT_EQ(WatertightFault(*piece), "");
        // Adds what is left after the last row, so every part of the strip is counted exactly
        // once.
        volume += Volume(*piece);
    }
    EXPECT_NEAR(volume, Volume(*layer.upper), 1e-5 * Volume(*layer.upper));
}

}  // namespace
}  // namespace bw
