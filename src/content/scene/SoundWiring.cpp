/*
 * Creates the game's audio sources and later fills them with clips from the shared sound bank.
 * WireSounds has to run first: it starts the bank's background work and creates the sources that
 * WireSoundClips then dereferences. Two tables pair bank names with sound manager fields, so
 * single clips and clip sets are assigned in loops. Music takes a separate path, through a
 * component that polls the bank until the tracks are ready and then switches itself off.
 */
#include "content/scene/SoundWiring.h"

#include <array>
#include <utility>

#include "content/sounds/SoundBank.h"
#include "content/sounds/SoundCatalogue.h"
#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

// The number of separate sources for soap sounds; with several, one sound need not cut off
// another.
constexpr int kSoapSources = 4;
constexpr float kSoapVolume = 0.6f;

using ClipField = AudioClipPtr SoundManager::*;
using SetField = ClipSet SoundManager::*;

// Bank names are the field names, so a renamed field shows up as a missing clip in the log.
constexpr std::pair<const char*, ClipField> kClips[] = {
    {"Tap", &SoundManager::Tap},
    {"Back", &SoundManager::Back},
    {"Purchase", &SoundManager::Purchase},
    {"ItemPickup", &SoundManager::ItemPickup},
    {"StarPickup", &SoundManager::StarPickup},
    {"StarPickup_Part2", &SoundManager::StarPickup_Part2},
    {"Notification", &SoundManager::Notification},
    {"Screenshot", &SoundManager::Screenshot},
    {"ToySpawn", &SoundManager::ToySpawn},
    {"Paint", &SoundManager::Paint},
    {"PaintSelect", &SoundManager::PaintSelect},
    {"StartBonusSpin", &SoundManager::StartBonusSpin},
    {"UnboxNewItem", &SoundManager::UnboxNewItem},
    {"SelectPalette", &SoundManager::SelectPalette},
    {"UnlockToy", &SoundManager::UnlockToy},
    {"UnlockPalette", &SoundManager::UnlockPalette},
    {"UnlockKnife", &SoundManager::UnlockKnife},
    {"UnlockEnv", &SoundManager::UnlockEnv},
    {"UnlockPlatform", &SoundManager::UnlockPlatform},
    {"ShareGameCoinsAward", &SoundManager::ShareGameCoinsAward},
    {"SetPlayerName", &SoundManager::SetPlayerName},
    {"DailyStarReward", &SoundManager::DailyStarReward},
    {"CreakWooshOpenSound", &SoundManager::CreakWooshOpenSound},
    {"CreakCloseSound", &SoundManager::CreakCloseSound},
    {"WooshSound", &SoundManager::WooshSound},
    {"WooshCloseSound", &SoundManager::WooshCloseSound},
    {"WoodChestOpenSound", &SoundManager::WoodChestOpenSound},
    {"NotEnoughCoins", &SoundManager::NotEnoughCoins},
    {"SellToy", &SoundManager::SellToy},
    {"CountdownRepeatBox", &SoundManager::CountdownRepeatBox},
    {"GameSummary", &SoundManager::GameSummary},
    {"LevelUpSound", &SoundManager::LevelUpSound},
    {"X15_OfferSound", &SoundManager::X15_OfferSound},
    {"StarChestRewardSound", &SoundManager::StarChestRewardSound},
    {"CoinsWonFromCards", &SoundManager::CoinsWonFromCards},
    {"CardSpinBegin", &SoundManager::CardSpinBegin},
    {"FWSpinButton", &SoundManager::FWSpinButton},
    {"SpinWheelStart", &SoundManager::SpinWheelStart},
    {"SpinWheelAlreadyUnlocked", &SoundManager::SpinWheelAlreadyUnlocked},
    {"SpinWheelNEWUnlocked", &SoundManager::SpinWheelNEWUnlocked},
    {"SpinWheelCoins", &SoundManager::SpinWheelCoins},
    {"ShowSpinWheel", &SoundManager::ShowSpinWheel},
    {"HideSpinWheel", &SoundManager::HideSpinWheel},
};

// Like the table above, but for fields that hold a whole set of clips. A new set needs a field in
// SoundManager and a line here; the loop in WireSoundClips does the rest.
constexpr std::pair<const char*, SetField> kSets[] = {
    {"BubblePops", &SoundManager::BubblePops},
    {"StartGameClips", &SoundManager::StartGameClips},
    {"StartDoubleGame", &SoundManager::StartDoubleGame},
    {"MascotNormalSounds", &SoundManager::MascotNormalSounds},
    {"Glass_Ceramic_Shatter_Clips", &SoundManager::Glass_Ceramic_Shatter_Clips},
    {"Soap_Particles_Hard_Surface_Clips", &SoundManager::Soap_Particles_Hard_Surface_Clips},
    {"Slime_Fall_Clips", &SoundManager::Slime_Fall_Clips},
    {"Plastic_Fall_Clips", &SoundManager::Plastic_Fall_Clips},
    {"Sand_Hit_Sounds", &SoundManager::Sand_Hit_Sounds},
    {"Water_Hit_Sounds", &SoundManager::Water_Hit_Sounds},
    {"Grass_Hit_Sounds", &SoundManager::Grass_Hit_Sounds},
};

// The mixer may be null, in which case the source is simply given none.
AudioSource& AddSource(GameObject& object, const AudioMixerPtr& mixer) {
    AudioSource& source = *object.AddComponent<AudioSource>();
    source.outputMixer = mixer;
    return source;
}

// Makes SoapSound0 to SoapSound3 under the root and lists them in the manager in that order. They
// have no clips yet; WireSoundClips deals those out.
void WireSoapSources(Scene& scene, GameObject& root, SoundManager& snd, const AudioMixerPtr& mixer) {
    for (int i = 0; i < kSoapSources; ++i) {
        GameObject& object = *scene.CreateObject("SoapSound" + std::to_string(i), &root.transform());
        AudioSource& source = AddSource(object, mixer);
        source.volume = kSoapVolume;
        snd.SoapSounds.emplace_back(&source);
    }
}

// Rendering the tracks takes longer than start-up may, so the bank makes them in the background and
// they are handed to the sound manager once all are there; the menu has no music, so they arrive in time.
class MusicHandOver : public Cloneable<MusicHandOver> {
public:
    // Set by WireSounds right after the component is added.
    Ref<SoundManager> target;

protected:
    // Polls instead of waiting, so the main thread is never held up by the rendering.
    void Update() override {
        SoundBank& bank = SoundBank::Shared();
        const int tracks = SoundBank::SetSize(sounds::kMusicSetName);
        for (int k = 0; k < tracks; ++k) {
            // Tracks are named after the set with an index: a set of three is asked for as _0, _1
            // and _2. One unfinished track ends this update, and the next one starts again from
            // index 0.
            if (!bank.IsBuilt(std::string(sounds::kMusicSetName) + "_" + std::to_string(k))) return;
        }
        if (target) target->MusicClips = bank.Set(sounds::kMusicSetName);
        // The hand-over happens once; without this the set would be fetched and assigned again on
        // every update. It also stops when the target is gone.
        SetEnabled(false);
    }
};

}  // namespace

// Runs early in the scene's building so that the bank can work while the rest is assembled.
// Sources are children of `root` and are left without clips here.
void WireSounds(Scene& scene, GameObject& root, SoundManager& snd, GameController& gc) {
    SoundBank::Shared().PrepareInBackground();
    AudioSystem* audio = AudioSystem::Current();
    // Without an audio system the mixer stays null and the wiring carries on.
    AudioMixerPtr mixer = audio ? audio->sfxMixer() : nullptr;
    snd.MasterSFXMixer = mixer;
    snd.sfx_src = &AddSource(*scene.CreateObject("SFX", &root.transform()), mixer);
    // Music gets no mixer, so whatever is done to the effects mixer does not touch it.
    AudioSource& music = AddSource(*scene.CreateObject("Music", &root.transform()), nullptr);
    music.loop = true;
    snd.music_src = &music;
    gc.levelCompleteSound = &AddSource(*scene.CreateObject("LevelComplete", &root.transform()), mixer);
    WireSoapSources(scene, root, snd, mixer);
    root.AddComponent<MusicHandOver>()->target = &snd;
}

// Requires WireSounds to have run, since the level-complete source is used without a check.
void WireSoundClips(SoundManager& snd, GameController& gc) {
    SoundBank& bank = SoundBank::Shared();
    gc.levelCompleteSound->clip = bank.Clip("LevelComplete");
    const std::vector<AudioClipPtr> squishes = bank.Set("SoapSounds");
    // Clips are dealt out in turn: with three clips and four sources the fourth source gets the
    // first clip again. The test for an empty set also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < snd.SoapSounds.size() && !squishes.empty(); ++i)
        snd.SoapSounds[i]->clip = squishes[i % squishes.size()];
    // `field` is a pointer to a member, so `snd.*field` is the field that the table pairs with
    // this name.
    for (const auto& [name, field] : kClips) snd.*field = bank.Clip(name);
    for (const auto& [name, field] : kSets) snd.*field = bank.Set(name);
}

}  // namespace bw
