/*
 * Turns a toy's bounds, distance field or mesh into the numbers and helper geometry for playing
 * with it. The camera path picks cut rules by mode and pitch by proportions, then uses that pitch
 * to find an orbit long enough for the resting knife. The soap path tries a series of cell sizes,
 * counts the occupied cells of the layers and keeps the grid whose fullest layer is nearest the
 * preferred count. The box and star helpers stand apart. The functions share constants but no
 * changing state, so they can be called in any order.
 */
#include "content/models/ToySetupRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace bw {
namespace {

// The orbit keeps a toy at about half the width of a portrait view; the orbit is the distance less this.
constexpr float kCameraOffset = 2.3f;
constexpr float kCameraDistancePerUnit = 5.5f;
// The flat knife rests at a fixed point of the view (0.75 across, 0.85 up, 9.5 deep; 40 degree view,
// portrait at its narrowest): the orbit must be long enough for that point to lie a blade's reach off
// the toy, or the resting knife would scrape it.
constexpr float kKnifeRestDepth = 9.5f;
constexpr float kKnifeRestUp = 0.7f;    // 0.85 as a share of the half view
constexpr float kKnifeRestSide = 0.5f;  // 0.75 likewise
constexpr float kHalfViewTan = 0.364f;  // tan(20 degrees)
constexpr float kPortraitAspect = 9.0f / 16.0f;
constexpr float kBladeReach = 2.0f;
// The upright knife cuts once its edge, 1.103 below the knife's origin, is this share down the toy.
constexpr float kKnifeEdgeBelowOrigin = 1.103f;
constexpr float kTriggerHeightFraction = 0.5f;
constexpr float kSidewaysFraction = 0.85f;
constexpr int kSamplesPerCellAxis = 3;
constexpr int kPreferredLayerCells = 55;
constexpr int kMinLayers = 4;
constexpr int kMaxLayers = 9;
constexpr float kStarElevationDegrees = 15.0f;
constexpr float kStarMinFacing = 0.5f;

struct ModeRules {
    bool vertical;
    bool horizontal;
    bool softBody;
};

// Soap leaves the switch by its break and shares the last return with any value that has no case.
// The fields are filled by position, so their order in ModeRules matters.
ModeRules RulesFor(GameModes mode) {
    switch (mode) {
        case GameModes::KineticSand:
            return {true, true, false};
        case GameModes::Slime:
            return {true, false, true};
        case GameModes::GlassCeramic:
            return {true, true, false};
        case GameModes::Plastic:
            return {true, true, true};
        case GameModes::Soap:
            break;
    }
    // Soap is shaved by the flat knife, layer by layer.
    return {false, true, false};
}

// Solves for the orbit along the ground. Seen from above, the rest point lies (orbit - depth) *
// cos(pitch) - up * sin(pitch) from the toy's axis, and that has to equal `along`. For a 1 x 1 x 1
// toy at 42 degrees, clearance is 2.707, side 0.973 and along 2.526, which gives an orbit of about
// 15.1.
float OrbitClearOfTheKnife(float pitchDegrees, float toyRadius) {
    const float pitch = glm::radians(pitchDegrees);
    const float halfHeight = kKnifeRestDepth * kHalfViewTan;
    const float side = kKnifeRestSide * halfHeight * kPortraitAspect;
    const float clearance = toyRadius + kBladeReach;
    // The sideways offset already supplies part of the clearance, so only the rest is needed along
    // the view. The max keeps the root real if the side alone were enough.
    const float along = std::sqrt(std::max(0.0f, clearance * clearance - side * side));
    return kKnifeRestDepth + (along + kKnifeRestUp * halfHeight * std::sin(pitch)) / std::cos(pitch);
}

// Tall toys get a flatter view and low ones a steeper view. Ratios of exactly 0.7 and 1.2 fall in
// the middle band.
float Pitch(const glm::vec3& size) {
    float ratio = size.y / std::max(size.x, size.z);
    if (ratio > 1.2f) return 36.0f;
    if (ratio < 0.7f) return 50.0f;
    return 42.0f;
}

// Tests 27 points at 1/6, 1/2 and 5/6 of the cell along each axis and stops at the first one
// inside, where the distance is negative. A sliver that passes between the points does not count.
bool CellHasShape(const Sdf& shape, glm::vec3 cellMin, glm::vec3 cellSize) {
    for (int i = 0; i < kSamplesPerCellAxis; ++i)
        for (int j = 0; j < kSamplesPerCellAxis; ++j)
            for (int k = 0; k < kSamplesPerCellAxis; ++k) {
                glm::vec3 t = (glm::vec3(i, j, k) + 0.5f) / static_cast<float>(kSamplesPerCellAxis);
                if (shape.Distance(cellMin + t * cellSize) < 0.0f) return true;
            }
    return false;
}

// Layers are 1.2 times as tall as the cells are wide, before rounding and clamping. A 2 x 2 x 2
// box with cell 0.3 gives 7 by 7 cells (2 / 0.3 = 6.67) and 6 layers (2 / 0.36 = 5.56). `cell`
// must be above zero.
SoapDivisions DivisionsForCellSize(const Bounds& bounds, float cell) {
    glm::vec3 size = bounds.Size();
    SoapDivisions d;
    d.xSlices = std::max(2, static_cast<int>(std::lround(size.x / cell)));
    d.zSlices = std::max(2, static_cast<int>(std::lround(size.z / cell)));
    d.ySlices = std::clamp(static_cast<int>(std::lround(size.y / (cell * 1.2f))), kMinLayers, kMaxLayers);
    return d;
}

int FullestLayer(const std::vector<int>& counts) {
    return counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
}

// `normal`, `u` and `v` are axis directions, so multiplying by `half` picks out the half extent on
// that axis. u cross v must equal `normal`, or the triangles would wind the wrong way. The face
// gets four vertices of its own, because shared corners could not hold flat normals.
void AddFace(Mesh& mesh, glm::vec3 normal, glm::vec3 u, glm::vec3 v, glm::vec3 half) {
    auto first = static_cast<uint32_t>(mesh.positions.size());
    glm::vec3 centre = normal * half;
    const std::array<glm::vec2, 4> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (const auto& c : corners) {
        mesh.positions.push_back(centre + (u * c.x + v * c.y) * half);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back((c + 1.0f) * 0.5f);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.subMeshes[0].push_back(first + i);
}

}  // namespace

ToyCameraSetup CameraSetupFor(GameModes mode, const Bounds& bounds) {
    const ModeRules rules = RulesFor(mode);
    const glm::vec3 size = bounds.Size();
    ToyCameraSetup setup;
    const float longest = std::max(size.y, std::max(size.x, size.z));
    const float radius = 0.5f * std::hypot(size.x, size.z);
    setup.Starting_Y = Pitch(size);
    // The size term wins only for big toys: the 1-unit cube needs 5.5 for its size but about 15.1
    // for the knife, so its distance is 2.3 + 15.1 = 17.4. Starting_Y must be set before this
    // line, as the knife term reads it.
    setup.Distance =
        kCameraOffset + std::max(kCameraDistancePerUnit * longest, OrbitClearOfTheKnife(setup.Starting_Y, radius));
    setup.Platform_Y = bounds.min.y;
    setup.IsVerticalCutAllowed = rules.vertical;
    setup.IsHorizontalCutAllowed = rules.horizontal;
    // Reaches 85% of the way from the middle to the edge of the wider side: a toy 2 wide gives
    // 0.85.
    setup.Max_Z_Sideways_Vertical = kSidewaysFraction * 0.5f * std::max(size.x, size.z);
    setup.Max_Y_Height_Horizontal = size.y;
    // This is a height for the knife's origin, not its edge, hence the added offset. A toy 2 tall
    // standing at 0 gives 0 + 1.103 + 1 = 2.103.
    setup.Vertical_Cut_Trigger_Height = bounds.min.y + kKnifeEdgeBelowOrigin + kTriggerHeightFraction * size.y;
    setup.IsSoftBody = rules.softBody;
    return setup;
}

std::vector<int> SoapLayerCellCounts(const Sdf& shape, const Bounds& bounds, const SoapDivisions& divisions) {
    const glm::vec3 cell = bounds.Size() / glm::vec3(divisions.xSlices, divisions.ySlices, divisions.zSlices);
    std::vector<int> counts;
    // Runs downwards so that index 0 of the result is the top layer.
    for (int y = divisions.ySlices - 1; y >= 0; --y) {
        int count = 0;
        for (int x = 0; x < divisions.xSlices; ++x)
            for (int z = 0; z < divisions.zSlices; ++z)
                count += CellHasShape(shape, bounds.min + glm::vec3(x, y, z) * cell, cell) ? 1 : 0;
        counts.push_back(count);
    }
    return counts;
}

SoapDivisions SoapDivisionsFor(const Sdf& shape, const Bounds& bounds) {
    const glm::vec3 size = bounds.Size();
    const float footprint = size.x * size.z;
    SoapDivisions best;
    // Negative means nothing has been accepted yet. If no candidate lands in the range, the
    // default SoapDivisions is returned.
    int bestMiss = -1;
    // Finer and finer cells until the fullest layer passes the most wanted; keep the closest.
    for (int wanted = kSoapMinLayerCells; wanted <= kSoapMaxLayerCells * 2; wanted += 5) {
        // `wanted` counts cells over the whole bounding rectangle. A rounded toy fills only part
        // of it, which is why the loop goes on to twice the upper limit.
        SoapDivisions d = DivisionsForCellSize(bounds, std::sqrt(footprint / static_cast<float>(wanted)));
        int cells = FullestLayer(SoapLayerCellCounts(shape, bounds, d));
        if (cells < kSoapMinLayerCells || cells > kSoapMaxLayerCells) continue;
        int miss = std::abs(cells - kPreferredLayerCells);
        // A solid box with a square footprint shows the choice: wanted 30 gives 25 cells and is
        // skipped, 35 gives 36 (miss 19), 45 gives 49 (miss 6) and 60 gives 64 (miss 9), so 49
        // stays. The strict comparison keeps the coarser grid on a tie.
        if (bestMiss < 0 || miss < bestMiss) {
            best = d;
            bestMiss = miss;
        }
    }
    return best;
}

MeshPtr BoxMesh(glm::vec3 size, const std::string& name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // AddFace appends its indices to subMeshes[0], so that entry has to exist first.
    mesh->subMeshes.resize(1);
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // In these six calls the second and third directions cross to give the first, as AddFace
    // needs. The result has 24 vertices and 36 indices.
    AddFace(*mesh, x, -z, y, half);
    AddFace(*mesh, -x, z, y, half);
    AddFace(*mesh, y, x, -z, half);
    AddFace(*mesh, -y, x, z, half);
    AddFace(*mesh, z, x, y, half);
    AddFace(*mesh, -z, -x, y, half);
    return mesh;
}

std::vector<StarPoint> StarPointsOn(const Mesh& mesh) {
    std::vector<StarPoint> stars;
    // The normals are read by position index below, so a mesh without one normal per position
    // yields no stars.
    if (mesh.positions.empty() || mesh.normals.size() != mesh.positions.size()) return stars;
    const Bounds bounds = mesh.ComputeBounds();
    const glm::vec3 centre = bounds.Center();
    const float elevation = glm::radians(kStarElevationDegrees);
    for (float yawDegrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float yaw = glm::radians(yawDegrees);
        // Yaw 0 is +z and 90 degrees is +x, so the four yaws look out over the corners. An upright
        // wall facing +x scores 0.966 * 0.707 = 0.68 against the 45 degree direction and passes
        // the 0.5 limit, while a level top scores 0.26 and fails.
        glm::vec3 direction(std::cos(elevation) * std::sin(yaw), std::sin(elevation),
                            std::cos(elevation) * std::cos(yaw));
        // An index one past the end means no vertex has been found. It lets the first facing
        // vertex in even when its reach is negative.
        size_t best = mesh.positions.size();
        float bestReach = 0.0f;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // Only where the surface faces that side: the tip of a thin part may face elsewhere.
            if (glm::dot(mesh.normals[i], direction) < kStarMinFacing) continue;
            float reach = glm::dot(mesh.positions[i] - centre, direction);
            if (best == mesh.positions.size() || reach > bestReach) {
                bestReach = reach;
                best = i;
            }
        }
        if (best < mesh.positions.size()) stars.push_back(StarPoint{mesh.positions[best], mesh.normals[best]});
    }
    return stars;
}

}  // namespace bw
