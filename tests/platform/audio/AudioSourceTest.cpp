/*
 * Drives audio sources through engine frames and checks them against a backend that makes no sound
 * but records each play request and keeps count of living voices. A test sets a source's fields,
 * plays it, advances the engine, then looks at the source and at the records. Covered are pitch
 * and duration, overlapping one-shots, disabling, play on awake, the gain from volume, mute and
 * mixer, running with no audio system, and copying.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/TestClips.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, and the recorded time and frame are expected to
    // count from zero in each test.
    void SetUp() override { Time::Reset(); }

    AudioSource* MakeSource(const char* name) { return engine.scene().CreateObject(name)->AddComponent<AudioSource>(); }
    void Advance(double seconds, float frame = 0.05f) {
        // The small slack keeps a sum that lands just short of the target through rounding from
        // running one frame too many: 0.2 s gives exactly 4 frames.
        for (double t = 0.0; t < seconds - 1e-6; t += frame) engine.Frame(frame);
    }
    NullAudioBackend& heard() { return *audio.nullBackend(); }

    // Members are destroyed in reverse order, so the audio system goes first, while the engine and
    // its scene still exist.
    Engine engine;
    AudioSystem audio{std::make_unique<NullAudioBackend>()};
};

TEST_F(AudioSourceTest, TheNullBackendRecordsEveryRequest) {
    AudioSource* sfx = MakeSource("sfx_src");
    sfx->volume = 0.8f;
    sfx->pitch = 1.5f;
    sfx->clip = ConstantClip("Music1", 10.0f);
    sfx->loop = true;
    // Four frames pass before playing, so that the recorded time of 0.2 s and frame 4 differ from
    // the start values.
    Advance(0.2);
    sfx->Play();
    sfx->PlayOneShot(ConstantClip("Tap", 0.1f), 0.5f);

    ASSERT_EQ(heard().plays().size(), 2u);
    const PlayRecord& music = heard().plays()[0];
    EXPECT_EQ(music.clip, "Music1");
    EXPECT_EQ(music.source, "sfx_src");
    EXPECT_FLOAT_EQ(music.volume, 0.8f);
    EXPECT_FLOAT_EQ(music.gain, 0.8f);
    EXPECT_FLOAT_EQ(music.pitch, 1.5f);
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(music.oneShot);
    EXPECT_NEAR(music.time, 0.2, 1e-6);
    EXPECT_EQ(music.frame, 4);
    const PlayRecord& tap = heard().plays()[1];
    EXPECT_EQ(tap.clip, "Tap");
    // The source's volume times the one-shot's own scale: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(tap.volume, 0.4f);
    EXPECT_TRUE(tap.oneShot);
    EXPECT_FALSE(tap.loop);
}

TEST_F(AudioSourceTest, PlayingEndsAfterTheClipLengthOverThePitch) {
    struct Case {
        float pitch;
        double endsAfter;
    };
    for (const Case c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}, Case{4.0f, 0.25}}) {
        AudioSource* source = MakeSource("soap");
        source->clip = ConstantClip("Squish", 1.0f);
        source->pitch = c.pitch;
        source->Play();
        // Stops one frame before the end. The two frames run further down then cross it.
        Advance(c.endsAfter - 0.05);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        // The position counts in clip seconds, not in heard seconds: at pitch 2, after 0.45 s, it
        // is 0.9.
        EXPECT_NEAR(source->time(), (c.endsAfter - 0.05) * c.pitch, 1e-3);
        Advance(0.1);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, APitchChangeWhilePlayingChangesWhenItEnds) {
    AudioSource* source = MakeSource("soap");
    source->clip = ConstantClip("Squish", 2.0f);
    source->Play();
    Advance(0.5);
    source->pitch = 3.0f;  // 1.5 s of clip left, heard in 0.5 s
    // 0.45 s at pitch 3 uses up 1.35 of the 1.5 s left; the 0.1 s after it goes past the end.
    Advance(0.45);
    EXPECT_TRUE(source->isPlaying());
    Advance(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestartsOnlyTheMainClip) {
    AudioSource* sfx = MakeSource("sfx_src");
    const AudioClipPtr pop = ConstantClip("Pop", 0.5f);
    sfx->PlayOneShot(pop);
    Advance(0.25);
    sfx->PlayOneShot(pop);
    EXPECT_EQ(heard().AliveVoiceCount(), 2);
    Advance(0.3);  // the first has ended, the second sounds on
    EXPECT_EQ(heard().AliveVoiceCount(), 1);
    EXPECT_TRUE(sfx->isPlaying());

    sfx->clip = ConstantClip("Music", 5.0f);
    sfx->Play();
    // The second call replaces the first voice instead of adding one, while the one-shot is left
    // alone.
    sfx->Play();
    EXPECT_EQ(heard().AliveVoiceCount(), 2);  // one main clip beside the one-shot
    // The second one-shot is now 0.55 s old and its clip lasts 0.5 s, so only the music remains.
    Advance(0.25);
    EXPECT_EQ(heard().AliveVoiceCount(), 1);
    sfx->Stop();
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_EQ(heard().AliveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, AnInactiveOrDisabledSourceStopsAndDoesNotStart) {
    LogCapture logs;
    AudioSource* source = MakeSource("music_src");
    source->clip = ConstantClip("Music", 5.0f);
    source->loop = true;

    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(ConstantClip("Tap", 0.1f));
    // Just the first Play reached the backend. The two refused calls each logged a line with the
    // source's name.
    EXPECT_EQ(heard().plays().size(), 1u);
    EXPECT_EQ(logs.Problems("music_src"), 2);

    source->gameObject().SetActive(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(heard().AliveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject* object = engine.scene().CreateObject("ambience");
    // Switched off before the component is added, so that clip and playOnAwake are set by the time
    // the source is first enabled.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = ConstantClip("Wind", 1.0f);
    source->playOnAwake = true;
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(heard().plays().size(), 2u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteVolumeAndMixerSetTheGainThatIsHeard) {
    AudioSource* sfx = MakeSource("sfx_src");
    sfx->outputMixer = audio.sfxMixer();
    const AudioClipPtr tap = ConstantClip("Tap", 0.1f);
    sfx->PlayOneShot(tap);
    audio.sfxMixer()->SetFloat(AudioSystem::kSfxVolumeParameter, -80.0f);
    sfx->PlayOneShot(tap);
    audio.sfxMixer()->SetFloat(AudioSystem::kSfxVolumeParameter, -6.0206f);
    sfx->PlayOneShot(tap, 0.5f);
    sfx->mute = true;
    sfx->PlayOneShot(tap);
    sfx->mute = false;
    sfx->volume = 7.0f;  // out of range: heard as full volume
    sfx->PlayOneShot(tap);

    ASSERT_EQ(heard().plays().size(), 5u);
    // The third is 0.5 from the call times 0.5 from the mixer. The last has volume 7 counted as 1,
    // with the mixer still at half.
    const float gains[] = {1.0f, 0.0f, 0.25f, 0.0f, 0.5f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(heard().plays()[i].gain, gains[i], 1e-4f) << i;
    // The muted play and the one at -80 dB are recorded, but do not count as heard.
    EXPECT_EQ(heard().Heard().size(), 3u);
}

// Uses no fixture, because the fixture would create an audio system.
TEST(AudioSourceAlone, WithoutAnAudioSystemASourceIsSilent) {
    Time::Reset();
    Engine engine;
    ASSERT_EQ(AudioSystem::Current(), nullptr);
    auto* sfx = engine.scene().CreateObject("sfx_src")->AddComponent<AudioSource>();
    sfx->PlayOneShot(ConstantClip("Tap", 1.0f));
    EXPECT_FALSE(sfx->isPlaying());

    AudioSystem audio{nullptr};  // a null backend stands in for a missing one
    EXPECT_NE(audio.nullBackend(), nullptr);
    EXPECT_EQ(AudioSystem::Current(), &audio);
}

TEST_F(AudioSourceTest, ACopiedSourceTakesTheSettingsButNotTheVoices) {
    AudioSource* source = MakeSource("soap");
    source->clip = ConstantClip("Squish", 1.0f);
    source->pitch = 2.5f;
    source->Play();
    GameObject* copy = engine.scene().Instantiate(source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->pitch, 2.5f);
    EXPECT_FALSE(copied->isPlaying());
    // The original's voice must end with its object. No voice being left also shows that the copy
    // never had one.
    engine.scene().Destroy(&source->gameObject());
    EXPECT_EQ(heard().AliveVoiceCount(), 0);
}

}  // namespace
}  // namespace bw
