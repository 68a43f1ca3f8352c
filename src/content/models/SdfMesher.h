#pragma once
#include "content/models/Sdf.h"
#include "content/models/SdfGrid.h"
#include "platform/render/Mesh.h"

namespace bw {

// Closed, consistently wound (counter-clockwise seen from outside) triangle mesh of the grid's zero level,
// by marching tetrahedra: every edge is shared by exactly two triangles. Positions and one sub-mesh only.
Mesh PolygoniseGrid(const SdfGrid& grid);

// Moves every triangle of `mesh` into the sub-mesh of the slot the field gives at its centre; the mesh
// ends with exactly `slotCount` sub-meshes. A slot outside [0, slotCount) is logged and put in slot 0.
void SplitBySlot(Mesh& mesh, const Sdf& sdf, int slotCount);

}  // namespace bw
