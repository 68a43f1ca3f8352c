/*
 * Starts the whole game in a fixture and checks the sound manager through what it leaves behind:
 * source volumes, mixer levels, recorded plays, stored preferences and recorded vibrations.
 * Whatever a test wants found at start, such as a preference or a save record, is written before
 * StartAndLoad. Advance then moves the game clock, since several sound settings change only some
 * time after the start. The throttle and switch tests also depend on exactly how much time has
 * passed between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/services/NullVibrator.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class SoundManagerTest : public GameFixture {
protected:
    // Set in the constructor so that it is in place before a test body calls StartAndLoad.
    SoundManagerTest() { withTips = true; }

    SoundManager& sound() const { return *SoundManager::instance; }
    NullAudioBackend& heard() const { return *AudioSystem::Current()->nullBackend(); }
    // Matches records by clip name and counts everything recorded since the last Clear, so checks
    // made after several steps see a running total.
    int Plays(const AudioClipPtr& clip) const {
        const auto records = heard().Heard();
        return static_cast<int>(
            std::count_if(records.begin(), records.end(), [&](const PlayRecord& r) { return r.clip == clip->name; }));
    }
};

TEST_F(SoundManagerTest, FirstStartHasEverySwitchOnAndEffectsAudibleAtOnce) {
    StartAndLoad();
    // Read before any time passes: on a first start the effects volume is 1 at once, while a
    // returning player starts at 0.
    EXPECT_EQ(sound().sfx_src->volume, 1.0f);
    Advance(0.1);
    EXPECT_TRUE(sound().Sfx_Toggle->isOn());
    EXPECT_TRUE(sound().Music_Toggle->isOn());
    EXPECT_TRUE(sound().Vib_Toggle->isOn());
    EXPECT_TRUE(sound().Tips_Toggle->isOn());
    EXPECT_FLOAT_EQ(sound().music_src->volume, SoundManager::kMusicVolume);
    // Still false 0.1 s after the start and true by 3.1 s.
    EXPECT_FALSE(sound().AllowPlayBackAfterStartOneShot);
    Advance(3.0);
    EXPECT_TRUE(sound().AllowPlayBackAfterStartOneShot);
}

TEST_F(SoundManagerTest, ReturningPlayerHearsNoEffectsDuringTheFirstMoment) {
    // Must be stored before StartAndLoad. With this value at 1 the effects volume starts at 0 and
    // is back at 1 by 0.35 s.
    Preferences::SetInt(StringConstants::WelcomeGallery_Pref_Shown_Str, 1);
    Preferences::Save();
    StartAndLoad();
    EXPECT_EQ(sound().sfx_src->volume, 0.0f);
    Advance(0.35);
    EXPECT_EQ(sound().sfx_src->volume, 1.0f);
}

TEST_F(SoundManagerTest, StoredSettingsAreRestoredAndSwitchesStoreThem) {
    Preferences::SetInt(StringConstants::SoundStr, 0);
    Preferences::SetInt(StringConstants::MusicStr, 0);
    Preferences::Save();
    StartAndLoad();
    Advance(0.5);
    float decibels = 0.0f;
    // Stops the test if the mixer has no such parameter, because decibels would then only hold its
    // initial value.
    ASSERT_TRUE(sound().MasterSFXMixer->GetFloat(StringConstants::SFXVolStr, decibels));
    EXPECT_EQ(decibels, SoundManager::kMutedDecibels);
    EXPECT_EQ(sound().sfx_src->volume, 0.0f);
    EXPECT_EQ(sound().music_src->volume, 0.0f);
    EXPECT_FALSE(sound().Sfx_Toggle->isOn());

    heard().Clear();
    sound().Sfx_Toggle->SetIsOn(true);
    EXPECT_EQ(Plays(sound().Tap), 1);
    sound().Sfx_Toggle->SetIsOn(false);
    // The count is a total since Clear: switching on played one tap, and switching off must leave
    // it at 1.
    EXPECT_EQ(Plays(sound().Tap), 1) << "switching off is silent";
    Preferences::Reload();
    // The fallback of 1 differs from the expected 0, so a setting that was not stored fails here.
    EXPECT_EQ(Preferences::GetInt(StringConstants::SoundStr, 1), 0);
}

TEST_F(SoundManagerTest, ThrottledEffectsPlayAtMostOncePerTwentiethOfASecond) {
    StartAndLoad();
    Advance(0.5);
    SoundManager& snd = sound();
    heard().Clear();
    // The calls come at about 0, 0.03 and 0.06 s. With a gap of 0.05 s the second is dropped and
    // the third passes, measured from the first.
    snd.PlayRandomizedOneShot_Deferred(snd.BubblePops, nullptr, 1.0f);
    Advance(0.03);
    snd.PlayRandomizedOneShot_Deferred(snd.BubblePops, nullptr, 1.0f);
    EXPECT_EQ(heard().plays().size(), 1u);
    Advance(0.03);
    snd.PlayRandomizedOneShot_Deferred(snd.BubblePops, nullptr, 1.0f);
    EXPECT_EQ(heard().plays().size(), 2u);
}

TEST_F(SoundManagerTest, SoapSquishNeverRestartsASoundingSource) {
    StartAndLoad();
    Advance(0.5);
    SoundManager& snd = sound();
    ASSERT_FALSE(snd.SoapSounds.empty());
    // Forty calls with no time between them can start each soap sound at most once, so the number
    // of plays that are not one-shots is bounded by the size of SoapSounds.
    for (int i = 0; i < 40; ++i) snd.PlaySoapSound();
    Advance(0.02);
    const auto plays = heard().plays();
    const auto squishes = std::count_if(plays.begin(), plays.end(), [](const PlayRecord& r) { return !r.oneShot; });
    EXPECT_LE(squishes, static_cast<long>(snd.SoapSounds.size()));
    for (const PlayRecord& r : plays) {
        // The pitch range applies to the squishes alone, so one-shots are passed over.
        if (r.oneShot) continue;
        EXPECT_GE(r.pitch, SoundManager::kSoapPitchMin);
        EXPECT_LE(r.pitch, SoundManager::kSoapPitchMax);
    }
}

TEST_F(SoundManagerTest, VibrationsFollowTheirSwitch) {
    StartAndLoad();
    Advance(0.5);
    auto* recorder = dynamic_cast<NullVibrator*>(Services::Get().vibrator.get());
    ASSERT_NE(recorder, nullptr) << "headless runs record vibrations";
    auto& vibrations = recorder->vibrations;
    vibrations.clear();
    // The 5 is recorded, the 100 is dropped while the switch is off, and switching on again
    // vibrates by itself. That leaves two entries, the second with the manager's own length and
    // amplitude.
    sound().Vibrate(5);
    sound().Vib_Toggle->SetIsOn(false);
    sound().Vibrate(100);
    sound().Vib_Toggle->SetIsOn(true);
    ASSERT_EQ(vibrations.size(), 2u);
    EXPECT_EQ(vibrations[0].milliseconds, 5);
    EXPECT_EQ(vibrations[1].milliseconds, SoundManager::kSwitchOnVibrationMs);
    EXPECT_EQ(vibrations[1].amplitude, SoundManager::kVibrationAmplitude);
}

TEST_F(SoundManagerTest, AllNineStarsSoundOnlyAfterTheStartUp) {
    GameFixture::folder.Write("StatData.json", R"({"SET_NAME":true,"CURRENTSTARS":9})");
    StartAndLoad();
    SoundManager& snd = sound();
    // Nothing was cleared, so this covers the whole start-up: loading nine stars must not sound.
    // The same nine stars sound once when the bar is updated after 4.1 s.
    EXPECT_EQ(Plays(snd.SpinWheelCoins), 0);
    Advance(4.1);
    controller().UpdateStarsTextAndBar();
    EXPECT_EQ(Plays(snd.SpinWheelCoins), 1);
}

}  // namespace
}  // namespace bw
