#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/slicer/PolygonTriangulator.h"

namespace bw {
namespace {

// A polygon as corners; each edge is split into `steps` equal parts, so long straight runs of points appear
// as they do where a cut crosses earlier cut faces.
struct RingSpec {
    std::vector<glm::dvec2> corners;
    int steps;
};

struct TriangulateCase {
    const char* name;
    std::vector<RingSpec> rings;  // outer counter-clockwise, holes clockwise
    double area;
};

class TriangulateRings : public testing::TestWithParam<TriangulateCase> {};

double TwiceArea(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The triangles cover the polygon exactly once: their areas add up, none is flipped or flat, each ring edge
// is used once in its own direction and every other edge once each way (a point left on an edge, a
// T-junction, breaks that).
TEST_P(TriangulateRings, CoversThePolygonWithoutTJunctions) {
    const TriangulateCase& c = GetParam();
    std::vector<glm::dvec2> points;
    std::vector<uint32_t> ids;
    std::vector<PolygonRing> rings;
    std::set<std::pair<uint32_t, uint32_t>> ringEdges;
    for (const RingSpec& ring : c.rings) {
        const auto offset = static_cast<uint32_t>(ids.size());
        for (size_t k = 0; k < ring.corners.size(); ++k) {
            const glm::dvec2 a = ring.corners[k], b = ring.corners[(k + 1) % ring.corners.size()];
            for (int s = 0; s < ring.steps; ++s) {
                ids.push_back(static_cast<uint32_t>(points.size()));
                points.push_back(a + (b - a) * (static_cast<double>(s) / ring.steps));
            }
        }
        const auto count = static_cast<uint32_t>(ids.size()) - offset;
        rings.push_back({offset, count});
        for (uint32_t k = 0; k < count; ++k) ringEdges.insert({ids[offset + k], ids[offset + (k + 1) % count]});
    }
    PolygonTriangulator triangulator;
    std::vector<uint32_t> triangles;

    triangulator.Triangulate(points, ids, rings, triangles);

    ASSERT_EQ(triangles.size() % 3, 0u);
    double area = 0.0;
    std::map<std::pair<uint32_t, uint32_t>, int> used;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const double twice = TwiceArea(points[triangles[t]], points[triangles[t + 1]], points[triangles[t + 2]]);
        EXPECT_GT(twice, 1e-9) << "triangle " << t / 3;
        area += twice / 2.0;
        for (int k = 0; k < 3; ++k) ++used[{triangles[t + k], triangles[t + (k + 1) % 3]}];
    }
    EXPECT_NEAR(area, c.area, 1e-9);
    for (const auto& edge : ringEdges) EXPECT_EQ(used[edge], 1) << edge.first << "-" << edge.second;
    for (const auto& [edge, count] : used) {
        if (ringEdges.count(edge) != 0) continue;
        EXPECT_EQ(count, 1);
        EXPECT_EQ(used.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second << " is open";
    }
}

const TriangulateCase kTriangulateCases[] = {
    {"SquareRuns", {{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 40}}, 16},
    {"TriangleRunsOnEverySide", {{{{0, 0}, {4, 0}, {0, 4}}, 25}}, 8},
    {"LShapeRuns", {{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 12}}, 7},
    {"SquareWithHoleRuns", {{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 16}, {{{1, 1}, {1, 3}, {3, 3}, {3, 1}}, 9}}, 12},
    {"PlainSquare", {{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1}}, 16},
};
INSTANTIATE_TEST_SUITE_P(Polygons, TriangulateRings, testing::ValuesIn(kTriangulateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
