#pragma once
#include "platform/render/Mesh.h"

namespace bw {

class MeshRenderer;

// Folds every sub-mesh of a mesh into one, before a piece is cut further.
class SubMeshCombine {
public:
    // All triangles go to sub-mesh 0 and the renderer keeps only its first material; the other slots'
    // colours live on in the vertex colours, so that paint is not lost.
    static Mesh& CombineAllToOne(Mesh& mesh, MeshRenderer& rend);
};

}  // namespace bw
