/*
 * Applies one object's settings to the table, the orbit camera and the knife, and thins its stars
 * down to one random pick. The table and camera are set up even when there is no knife.
 */
#include "cutting/ObjectCameraSetup.h"

#include "rewards/CollectableStar.h"

#include <algorithm>
#include <cmath>

#include "cutting/JoystickCamera.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace bw {

void ObjectCameraSetup::PlaceTable(Transform* platform) const {
    if (platform) platform->localPosition = {0.0f, Platform_Y, 0.0f};
}

void ObjectCameraSetup::SetupCamera(SpawnManager& Instance, JoystickCamera& JSCam) {
    PlaceTable(Instance.Platform.Get());
    JSCam.distance = OrbitDistance();
    JSCam.currentY = Starting_Y;
    KnifeControl* knife = Instance.Knife.Get();
    if (knife == nullptr) return;
    if (IsVerticalCutAllowed) {
        // The blade's floor moves with the table: a default of 1.103 and a Platform_Y of 0.2 give
        // 1.303.
        knife->lowestY_V = knife->Default_lowestY_V + Platform_Y;
        knife->Max_Offset_Z_V = SidewaysLimit(Max_Z_Sideways_Vertical, knife->Z_Spacing_VerticalMode);
    }
    knife->IsSoftBody = IsSoftBody;
    knife->Vertical_Cut_Trigger_Height = Vertical_Cut_Trigger_Height;
}

CollectableStar* ObjectCameraSetup::ChooseRandomStar() {
    if (Stars.empty()) return nullptr;
    const int chosen = Random::Range(0, static_cast<int>(Stars.size()));
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
        CollectableStar* star = Stars[static_cast<size_t>(i)].Get();
        // The losing stars' whole objects are destroyed; empty entries are skipped, and the result
        // is null if the chosen entry is empty.
        if (i != chosen && star) scene().Destroy(&star->gameObject());
    }
    return Stars[static_cast<size_t>(chosen)].Get();
}

// Rounds the limit up to whole plane steps, at least one: 1 with spacing 0.3 is 3.33 steps, so 4
// steps and 1.2.
float ObjectCameraSetup::SidewaysLimit(float maxSideways, float spacing) {
    if (maxSideways <= 0.0f || spacing <= 0.0f) return 0.0f;
    // A small tolerance so that 2 / 0.3 lands on seven steps despite float rounding.
    const float steps = std::max(1.0f, std::ceil(maxSideways / spacing - 1e-4f));
    return steps * spacing;
}

}  // namespace bw
