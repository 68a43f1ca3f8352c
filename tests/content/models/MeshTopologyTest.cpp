#include <gtest/gtest.h>

#include <array>

#include "platform/render/MeshTopology.h"

namespace bw {
namespace {

// The eight faces of the octahedron with corners ±x, ±y, ±z around `centre`, wound outwards, using
// the vertex indices `corners` in the order +x, -x, +y, -y, +z, -z.
void AddOctahedron(Mesh& mesh, glm::vec3 centre, const std::array<uint32_t, 6>& corners) {
    const glm::vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        if (corners[i] >= mesh.positions.size()) mesh.positions.resize(corners[i] + 1);
        mesh.positions[corners[i]] = centre + axes[i];
    }
    if (mesh.subMeshes.empty()) mesh.subMeshes.resize(1);
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy)
            for (int sz = 0; sz < 2; ++sz) {
                uint32_t x = corners[sx], y = corners[2 + sy], z = corners[4 + sz];
                bool outwardAsListed = (sx + sy + sz) % 2 == 0;
                for (uint32_t v : outwardAsListed ? std::array{x, y, z} : std::array{x, z, y})
                    mesh.subMeshes[0].push_back(v);
            }
}

Mesh Octahedron() {
    Mesh mesh;
    AddOctahedron(mesh, glm::vec3(0.0f), {0, 1, 2, 3, 4, 5});
    return mesh;
}

TEST(MeshTopology, ClosedSurfaceFaultNamesTheFault) {
    Mesh open = Octahedron();
    open.subMeshes[0].resize(open.subMeshes[0].size() - 3);
    Mesh flipped = Octahedron();
    std::swap(flipped.subMeshes[0][0], flipped.subMeshes[0][1]);
    Mesh split = Octahedron();
    // The same closed surface spread over two sub-meshes is still closed.
    split.subMeshes.push_back({split.subMeshes[0].end() - 6, split.subMeshes[0].end()});
    split.subMeshes[0].resize(split.subMeshes[0].size() - 6);
    Mesh degenerate = Octahedron();
    degenerate.subMeshes[0][1] = degenerate.subMeshes[0][0];
    struct Case {
        const char* what;
        const Mesh& mesh;
        const char* fault;
    };
    const Case cases[] = {
        {"closed", Octahedron(), ""},          {"split over sub-meshes", split, ""},     {"open", open, "reverse 0"},
        {"one face flipped", flipped, "used"}, {"degenerate", degenerate, "degenerate"},
    };
    for (const Case& c : cases) {
        std::string fault = ClosedSurfaceFault(c.mesh);
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        }
    }
}

TEST(MeshTopology, UnpinchEdgesSeparatesTwoSurfacesTouchingAlongAnEdge) {
    // A second octahedron whose -x and -y corners are the first one's +y and +x: both hold edge 0-2.
    Mesh mesh = Octahedron();
    AddOctahedron(mesh, glm::vec3(1, 1, 0), {6, 2, 7, 0, 8, 9});
    ASSERT_NE(ClosedSurfaceFault(mesh), "");
    EXPECT_EQ(UnpinchEdges(mesh), 1u);
    EXPECT_EQ(ClosedSurfaceFault(mesh), "");
    EXPECT_EQ(mesh.TriangleCount(), 16u);
}

}  // namespace
}  // namespace bw
