#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class SoundManager;
class SpawnManager;
class TableAndLightingThemer;

// On the table: the surface sound and a short vibration when a piece hits it.
class PlatformEffects : public Cloneable<PlatformEffects> {
public:
    static inline Ref<PlatformEffects> Ins;

    // Knows the table in use.
    Ref<TableAndLightingThemer> Themer;
    Ref<SpawnManager> SpwnMgr;
    Ref<SoundManager> Snd;
    Ref<AudioSource> Soap_SFX_Src;
    Ref<AudioSource> Platform_SFX_Src;

    static constexpr int kSandTable = 6;
    static constexpr int kWaterTable = 1;
    static constexpr int kGrassTable = 5;
    static constexpr float kSandVolume = 0.5f;
    static constexpr float kWaterGrassVolume = 0.8f;
    static constexpr int kHitVibrationMs = 5;

    // Plays the current table's hit clip (if the table has a set) and vibrates.
    void PlaySurfaceHitSound();
    uint8_t ContactCallsAnswered() const override { return kCollisionEnterCall; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bw
