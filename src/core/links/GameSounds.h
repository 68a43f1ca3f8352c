#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bw {

class AudioSource;

using ClipSet = std::vector<AudioClipPtr>;

// The game's named clips and the ways to play them, as every subsystem asks for them. The sound manager is
// the one implementation; the clips are filled when the scene is built.
class GameSounds {
public:
    AudioClipPtr Tap, Back, Purchase, ItemPickup, StarPickup, StarPickup_Part2, Notification, Screenshot, ToySpawn,
        Paint, PaintSelect, StartBonusSpin, UnboxNewItem, SelectPalette, UnlockToy, UnlockPalette, UnlockKnife,
        UnlockEnv, UnlockPlatform, ShareGameCoinsAward, SetPlayerName, DailyStarReward, CreakWooshOpenSound,
        CreakCloseSound, WooshSound, WooshCloseSound, WoodChestOpenSound, NotEnoughCoins, SellToy, CountdownRepeatBox,
        GameSummary, LevelUpSound, X15_OfferSound, StarChestRewardSound, CoinsWonFromCards, CardSpinBegin, FWSpinButton,
        SpinWheelStart, SpinWheelAlreadyUnlocked, SpinWheelNEWUnlocked, SpinWheelCoins, ShowSpinWheel, HideSpinWheel;
    ClipSet BubblePops, StartGameClips, StartDoubleGame, MascotNormalSounds, Glass_Ceramic_Shatter_Clips,
        Soap_Particles_Hard_Surface_Clips, Slime_Fall_Clips, Plastic_Fall_Clips, Sand_Hit_Sounds, Water_Hit_Sounds,
        Grass_Hit_Sounds, MusicClips;

    virtual void PlayOneShot(const AudioClipPtr& clip) = 0;
    // On `src`, or the effects source when `src` is null.
    virtual void PlayRandomizedOneShot(const ClipSet& ClipSet, AudioSource* src, float Volume) = 0;

protected:
    ~GameSounds() = default;
};

}  // namespace bw
