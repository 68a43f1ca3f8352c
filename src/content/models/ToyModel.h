#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameModes.h"
#include "platform/render/Mesh.h"

namespace bw {

// A star placeholder: a point on the toy's surface (toy-local, world units) and the outward normal there.
struct StarPoint {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

// The values a toy's camera and knife configuration component is set up with.
struct ToyCameraSetup {
    float Distance = 12.75f;
    float Starting_Y = 55.0f;
    float Platform_Y = -5.0f;
    bool IsVerticalCutAllowed = false;
    bool IsHorizontalCutAllowed = true;
    float Max_Z_Sideways_Vertical = 2.0f;
    float Max_Y_Height_Horizontal = 2.0f;
    float Vertical_Cut_Trigger_Height = 0.0f;
    bool IsSoftBody = false;
    float DoubleSize = 1.2f;
};

// How a soap toy is diced: divisions across (x), layers (y) and along (z). Zero for other modes.
struct SoapDivisions {
    int xSlices = 0;
    int ySlices = 0;
    int zSlices = 0;
};

// One toy of a mode's set. Meshes are in toy-local world units: centred on the toy's origin in x and z,
// resting on y = camera.Platform_Y. Sub-mesh i is drawn with the material named slotNames[i].
struct ToyModel {
    std::string id;
    std::string displayName;
    GameModes mode = GameModes::Soap;
    int index = 0;
    std::vector<std::string> slotNames;
    MeshPtr mesh;
    MeshPtr lowMesh;
    // Double-size replays of slime and plastic swap this in (the toy scaled by camera.DoubleSize about
    // its base); empty for the other modes, which scale the toy instead.
    MeshPtr largeMesh;
    std::vector<StarPoint> stars;
    ToyCameraSetup camera;
    SoapDivisions soap;
    // Soap only: the simple box a landed cell swaps to, at normal and at double size.
    MeshPtr soapCellMesh;
    MeshPtr soapCellMeshLarge;
};

// A knife in its own frame: the handle lies along -x, the blade along +x from the origin, the blade's
// flat side faces z and its cutting edge runs along its lowest side, from edgeStart to edgeEnd.
struct KnifeModel {
    std::string id;
    std::string displayName;
    std::vector<std::string> slotNames;  // "Blade", "Handle"
    MeshPtr mesh;
    MeshPtr lowMesh;
    glm::vec3 edgeStart{0.0f};
    glm::vec3 edgeEnd{0.0f};
};

// A table top, centred on the origin with its upper face at y = 0.
struct TableModel {
    std::string id;
    std::string displayName;
    MeshPtr mesh;
};

}  // namespace bw
