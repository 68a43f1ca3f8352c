#include "presentation/SpecialPhoneEffect.h"

#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"

namespace bw {

void SpecialPhoneEffect::Start() { StartRoutine(FirstRun()); }

// Every phone in the scene was built from its template or cut from one, so each plays the effect once
// it has woken.
Routine SpecialPhoneEffect::FirstRun() {
    co_await WaitSeconds{Random::Range(kFirstDelayMin, kFirstDelayMax)};
    Rend = GetComponent<MeshRenderer>();
    ExecuteEffect();
}

void SpecialPhoneEffect::ExecuteEffect() {
    PlayEffect_CR.Stop();
    PlayEffect_CR = StartRoutine(PlayEffectCR());
}

Routine SpecialPhoneEffect::PlayEffectCR() {
    ChangePhoneMaterial(PhoneScreenCorruptMat);
    co_await WaitSeconds{kGlitchStepSeconds};
    ChangePhoneMaterial(PhoneScreenNormalMat);
    co_await WaitSeconds{kGlitchStepSeconds};
    ChangePhoneMaterial(PhoneScreenCorruptMat);
    co_await WaitSeconds{kGlitchStepSeconds};
    ChangePhoneMaterial(PhoneScreenCrackedMat);
}

void SpecialPhoneEffect::ChangePhoneMaterial(const MaterialPtr& material) {
    if (!material || !Rend) return;
    for (MaterialPtr& slot : Rend->materials) {
        if (!slot || slot->name.find(ScreenTxt) == std::string::npos) continue;
        // The copy keeps the slot's name: the painter and a saved toy's paint find the slot by it.
        const std::string name = slot->name;
        slot = material->Clone();
        slot->name = name;
        return;
    }
}

}  // namespace bw
