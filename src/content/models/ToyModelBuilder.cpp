#include "content/models/ToyModelBuilder.h"

#include <algorithm>

#include "content/models/KnifeShapes.h"
#include "content/models/TableShapes.h"
#include "content/models/ToyDesigns.h"
#include "content/models/ToyMeshBuilder.h"
#include "content/models/ToySetupRules.h"
#include "platform/core/Log.h"

namespace bw {
namespace {

// The longest side of every toy, in world units: toys of one set look alike in size on the table, and
// the knife (whose upright blade is 2.8 long and rests 2.7 above the toy's middle) passes over them.
constexpr float kToyWorldSize = 3.2f;
constexpr int kKnifeCells = 200;
constexpr size_t kKnifeTriangles = 5000;
constexpr size_t kKnifeLowTriangles = 1600;
constexpr int kTableCells = 128;
constexpr size_t kTableTriangles = 3000;
// Shares of the blade's height, from its lowest point, where the cutting line may start and end.
constexpr float kEdgeStartBand = 0.25f;
constexpr float kEdgeEndBand = 0.6f;

bool HasLargeMesh(GameModes mode) { return mode == GameModes::Slime || mode == GameModes::Plastic; }

// Toy units to toy-local world units: centred in x and z, half above and half below the origin.
struct Placement {
    float scale = 1.0f;
    glm::vec3 shift{0.0f};  // in toy units, applied before the scale
};

Placement PlacementFor(const Bounds& toyBounds) {
    glm::vec3 size = toyBounds.Size();
    Placement p;
    p.scale = kToyWorldSize / std::max(size.y, std::max(size.x, size.z));
    p.shift = -glm::vec3(toyBounds.Center().x, toyBounds.min.y + size.y * 0.5f, toyBounds.Center().z);
    return p;
}

// The shapes face +z; the game's cameras look at a toy from its -z side, so every toy is turned round to
// face them (a half turn about y: winding and volume stay as they are).
void TurnToFaceTheCamera(Mesh& mesh) {
    for (auto& v : mesh.positions) v = {-v.x, v.y, -v.z};
    for (auto& n : mesh.normals) n = {-n.x, n.y, -n.z};
    mesh.MarkChanged();
}

void Place(const MeshPtr& mesh, const Placement& p) {
    if (!mesh) return;
    PlaceMesh(*mesh, p.scale, p.shift * p.scale);
    TurnToFaceTheCamera(*mesh);
}

void AddSoapSetup(ToyModel& toy, const Sdf& worldShape, const Bounds& bounds) {
    toy.soap = SoapDivisionsFor(worldShape, bounds);
    if (toy.soap.xSlices == 0) {
        log::Warning("Soap toy " + toy.id + " has no divisions with layers of " + std::to_string(kSoapMinLayerCells) +
                     " to " + std::to_string(kSoapMaxLayerCells) + " cells");
        return;
    }
    glm::vec3 cell = bounds.Size() / glm::vec3(toy.soap.xSlices, toy.soap.ySlices, toy.soap.zSlices);
    toy.soapCellMesh = BoxMesh(cell, toy.id + "_Cell");
    // A double-size replay halves the divisions, so its cells are twice as large.
    toy.soapCellMeshLarge = BoxMesh(cell * 2.0f, toy.id + "_CellLarge");
}

}  // namespace

ToyModel BuildToyModel(GameModes mode, int index) {
    const ToyDesign& design = ToyDesignsFor(mode)[static_cast<size_t>(std::clamp(index, 0, kToysPerMode - 1))];
    ToyShape shape = design.make();
    ToyModel toy;
    toy.id = design.id;
    toy.displayName = design.displayName;
    toy.mode = mode;
    toy.index = index;
    toy.slotNames = shape.slotNames;
    ToyMeshSet meshes = BuildToyMeshes(shape.shape, static_cast<int>(shape.slotNames.size()), ToyMeshSettings{},
                                       design.id, HasLargeMesh(mode));
    const Placement placement = PlacementFor(meshes.normal->ComputeBounds());
    for (const auto& mesh : {meshes.normal, meshes.low, meshes.large}) Place(mesh, placement);
    toy.mesh = meshes.normal;
    toy.lowMesh = meshes.low;
    const Bounds bounds = toy.mesh->ComputeBounds();
    toy.camera = CameraSetupFor(mode, bounds);
    if (meshes.large) {
        // Grown about the middle of its base, so the large toy still stands on the table.
        glm::vec3 base(0.0f, bounds.min.y, 0.0f);
        PlaceMesh(*meshes.large, toy.camera.DoubleSize, base * (1.0f - toy.camera.DoubleSize));
        toy.largeMesh = meshes.large;
    }
    toy.stars = StarPointsOn(*toy.mesh);
    // The shape is not turned round: its cells over the centred bounds are the turned toy's, mirrored.
    if (mode == GameModes::Soap)
        AddSoapSetup(toy, shape.shape.Translated(placement.shift).Scaled(placement.scale), bounds);
    return toy;
}

namespace {

// The cutting line: along the blade's lower side, from its rear end to its tip, at the blade's lowest height.
void FindEdge(KnifeModel& knife) {
    const Mesh& mesh = *knife.mesh;
    const auto& blade = mesh.subMeshes[kKnifeBladeSlot];
    if (blade.empty()) return;
    float lowest = mesh.positions[blade[0]].y, highest = lowest;
    for (uint32_t i : blade) {
        lowest = std::min(lowest, mesh.positions[i].y);
        highest = std::max(highest, mesh.positions[i].y);
    }
    const float startBand = lowest + kEdgeStartBand * (highest - lowest);
    const float endBand = lowest + kEdgeEndBand * (highest - lowest);
    // The lowest vertex lies in both bands, so both ends start from it.
    glm::vec3 rear = mesh.positions[blade[0]];
    for (uint32_t i : blade)
        if (mesh.positions[i].y == lowest) rear = mesh.positions[i];
    glm::vec3 tip = rear;
    for (uint32_t i : blade) {
        const glm::vec3& p = mesh.positions[i];
        if (p.y <= endBand && p.x > tip.x) tip = p;
        if (p.y <= startBand && p.x < rear.x) rear = p;
    }
    knife.edgeStart = glm::vec3(rear.x, lowest, 0.0f);
    knife.edgeEnd = glm::vec3(tip.x, tip.y, 0.0f);
}

}  // namespace

KnifeModel BuildKnifeModel(int index) {
    const KnifeDesign& design = KnifeDesigns()[static_cast<size_t>(std::clamp(index, 0, kKnifeCount - 1))];
    Sdf shape = design.make();
    KnifeModel knife;
    knife.id = design.id;
    knife.displayName = design.displayName;
    knife.slotNames = {"Blade", "Handle"};
    knife.mesh = BuildMesh(shape, 2, kKnifeCells, kKnifeTriangles, design.id);
    knife.lowMesh = BuildMesh(shape, 2, kKnifeCells, kKnifeLowTriangles, std::string(design.id) + "_Low");
    FindEdge(knife);
    return knife;
}

TableModel BuildTableModel(int index) {
    const TableDesign& design = TableDesigns()[static_cast<size_t>(std::clamp(index, 0, kTableCount - 1))];
    return TableModel{design.id, design.displayName,
                      BuildMesh(design.make(), 1, kTableCells, kTableTriangles, design.id)};
}

}  // namespace bw
