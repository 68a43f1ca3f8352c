/*
 * Answers a piece landing on the table with a sound picked by the current table and a short
 * vibration; kinetic sand gets neither.
 */
#include "cutting/PlatformEffects.h"

#include "cutting/SpawnManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "presentation/SoundManager.h"
#include "presentation/TableAndLightingThemer.h"

namespace bw {

void PlatformEffects::Awake() { Ins = this; }

void PlatformEffects::OnDestroy() {
    // An instance that has already been replaced must not clear its successor's reference.
    if (Ins == this) Ins.Reset();
}

void PlatformEffects::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || collision.gameObject->layer != kPiecesLayer) return;
    if (SpwnMgr && SpwnMgr->CurrentMode == GameModes::KineticSand) return;
    PlaySurfaceHitSound();
}

void PlatformEffects::PlaySurfaceHitSound() {
    if (!Snd) return;
    const ClipSet* clips = nullptr;
    float volume = kWaterGrassVolume;
    // Without a themer the table counts as 0, which has no clip set, so the hit only vibrates.
    switch (Themer ? Themer->CurPlatformIden : 0) {
        case kSandTable:
            clips = &Snd->Sand_Hit_Sounds;
            volume = kSandVolume;
            break;
        case kWaterTable:
            clips = &Snd->Water_Hit_Sounds;
            break;
        case kGrassTable:
            clips = &Snd->Grass_Hit_Sounds;
            break;
        default:
            break;
    }
    if (clips) Snd->PlayRandomizedOneShot_Deferred(*clips, Platform_SFX_Src.Get(), volume);
    Snd->Vibrate(kHitVibrationMs);
}

}  // namespace bw
