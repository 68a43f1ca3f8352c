#pragma once
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class MeshRenderer;

// On a phone-shaped toy: a moment after the toy is placed on the table, or after a piece of it is cut
// off, its screen glitches (corrupted, normal, corrupted again) and then shows cracks. Cut pieces carry
// copies of the component, so each piece plays it on its own screen.
class SpecialPhoneEffect : public Cloneable<SpecialPhoneEffect> {
public:
    // The screen slot is the first material whose name holds this.
    static constexpr const char* ScreenTxt = "PhoneScreen";
    static constexpr float kFirstDelayMin = 0.05f;
    static constexpr float kFirstDelayMax = 0.14f;
    static constexpr float kGlitchStepSeconds = 0.1f;

    // Found on the component's own object when the effect first runs.
    Ref<MeshRenderer> Rend;
    MaterialPtr PhoneScreenNormalMat, PhoneScreenCorruptMat, PhoneScreenCrackedMat;
    RoutineHandle PlayEffect_CR;

    void ExecuteEffect();
    // A copy of material in the screen slot; nothing when material is null or there is no screen slot.
    void ChangePhoneMaterial(const MaterialPtr& material);

protected:
    void Start() override;

private:
    Routine FirstRun();
    Routine PlayEffectCR();
};

}  // namespace bw
