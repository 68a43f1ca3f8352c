#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/ToyModel.h"
#include "core/GameModes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bw {

class GameObject;
class SoundBank;
class Transform;

// The view and knife settings a toy brings along (copied into its ObjectCameraSetup): the same values the
// models are made with.
using ToyCameraValues = ToyCameraSetup;

// How many layers and cells a soap toy is cut into.
struct SoapDicing {
    int xSlices = 6;
    int ySlices = 4;
    int zSlices = 6;
};

// Everything one toy model needs: its watertight mesh (centred on the origin, sub-mesh i painted with
// slots[i]; each slot's material name is the painted-slot name), the cut-face colour, the view and knife
// values, where its hidden stars sit (model space), and for soap its dicing.
struct ToyDescription {
    std::string name;
    GameModes mode = GameModes::Soap;
    MeshPtr mesh;
    MeshPtr largeMesh;  // the double-size mesh of slime and plastic toys; null for the others
    std::vector<MaterialPtr> slots;
    glm::vec4 crossSectionColor{1.0f};
    ToyCameraValues camera;
    std::vector<glm::vec3> starPoints;
    SoapDicing soap;
};

// Builds the toy under parent: the root carries the configuration, sounds and toy record (and the soap
// cutter or the soft-body solver its mode needs); one child holds the mesh, its collider and the sliceable
// component on the pieces layer. The root keeps the identity pose.
GameObject& MakeToy(const ToyDescription& toy, Transform& parent, SoundBank& sounds);

// The mesh scaled uniformly about the origin (the large meshes of double-size toys).
MeshPtr ScaledMesh(const Mesh& mesh, float factor);

}  // namespace bw
