#pragma once
#include <vector>

#include "content/models/Sdf.h"
#include "content/models/ToyModel.h"

namespace bw {

// Soap layers are diced into about this many cells at their fullest.
inline constexpr int kSoapMinLayerCells = 30;
inline constexpr int kSoapMaxLayerCells = 80;

// Camera distance, pitch, table height and the knife's limits for a toy of `bounds` (toy-local, world units).
ToyCameraSetup CameraSetupFor(GameModes mode, const Bounds& bounds);

// Cells with some of `shape` inside them, per layer from the top, for the divisions of `bounds`.
std::vector<int> SoapLayerCellCounts(const Sdf& shape, const Bounds& bounds, const SoapDivisions& divisions);

// Divisions whose fullest layer has between kSoapMinLayerCells and kSoapMaxLayerCells cells.
SoapDivisions SoapDivisionsFor(const Sdf& shape, const Bounds& bounds);

// A closed box of `size` centred on the origin, with flat faces.
MeshPtr BoxMesh(glm::vec3 size, const std::string& name);

// Star placeholders: the mesh's outermost points towards four sides, a little above the middle,
// where the surface faces that side (a side with no such point gets none).
std::vector<StarPoint> StarPointsOn(const Mesh& mesh);

}  // namespace bw
