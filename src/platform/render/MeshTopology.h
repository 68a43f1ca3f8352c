#pragma once
#include <string>

#include "platform/render/Mesh.h"

namespace bw {

// Empty when the triangles of all sub-meshes together form closed surfaces: every directed edge appears
// once and its reverse once (each edge shared by exactly two triangles, wound alike). Otherwise a short
// description of the first fault found.
std::string ClosedSurfaceFault(const Mesh& mesh);

}  // namespace bw

namespace bw {

// Where two sheets of a surface touch along one edge (four triangles on it), flips that edge in one
// sheet, so the edge is again shared by two triangles. Triangles stay in their sub-meshes. Returns
// the number of edges mended; gives up on an edge whose flip would make another one shared by more.
size_t UnpinchEdges(Mesh& mesh);

}  // namespace bw
