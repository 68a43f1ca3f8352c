#pragma once
#include <vector>

#include "core/GameModes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class CollectableStar;
class GameObject;
class JoystickCamera;
class SpawnManager;
class Transform;

// A toy's own configuration: where the view starts, the table height, which cutting directions it allows
// and how far the knife may move. Every toy template carries one on its root.
class ObjectCameraSetup : public Component {
public:
    GameModes ToyType = GameModes::Soap;
    // Hidden collectable stars placed on the model; at most one survives a spawn.
    std::vector<Ref<CollectableStar>> Stars;
    float Distance = 12.75f;   // camera distance (the orbit uses Distance - kDistanceTrim)
    float Starting_Y = 55.0f;  // camera pitch, degrees
    float Platform_Y = -5.0f;  // table height
    bool IsVerticalCutAllowed = false;
    bool IsHorizontalCutAllowed = true;
    float Max_Z_Sideways_Vertical = 2.0f;
    float Max_Y_Height_Horizontal = 2.0f;
    float Vertical_Cut_Trigger_Height = 0.0f;
    bool IsSoftBody = false;
    float DoubleSize = 1.2f;  // uniform scale of a double-size toy that is scaled rather than re-meshed

    static constexpr float kDistanceTrim = 2.3f;

    // Places the table, sets the orbit's distance and pitch and the knife's per-toy limits.
    void SetupCamera(SpawnManager& Instance, JoystickCamera& JSCam);
    // The table at the toy's foot.
    void PlaceTable(Transform* platform) const;
    // How far the orbit camera stays from the toy.
    float OrbitDistance() const { return Distance - kDistanceTrim; }
    // Keeps one star drawn at random and destroys the others; null when the toy has none.
    CollectableStar* ChooseRandomStar();

    // The smallest k * spacing (k >= 1) not below maxSideways; 0 when maxSideways <= 0 or spacing <= 0.
    static float SidewaysLimit(float maxSideways, float spacing);
};

}  // namespace bw
