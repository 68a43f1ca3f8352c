/*
 * Checks the knife loops as sounds and the choice of sounds for each material. The loop test finds
 * its clips by filtering the bank's names through IsLoop, then measures joint, level and
 * steadiness; the material test runs ToySoundsFor over the game modes and uses IsLoop again to
 * tell one-shots from loops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SoundMeasures.h"
#include "content/sounds/ToySounds.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// RMS of `seconds` of mono `clip` from sample `first`.
float WindowRms(const synth::Signal& samples, size_t first, float seconds) {
    // Copies the window out, so the caller must make sure that first plus the window length stays
    // within the signal.
    auto begin = samples.begin() + static_cast<long>(first);
    return synth::Rms(synth::Signal(begin, begin + static_cast<long>(synth::SampleCount(seconds))));
}

TEST(KnifeLoops, LoopSeamlesslyNeverFallSilentAndSitJustUnderTheEffects) {
    SoundBank bank;
    int loops = 0;
    for (const std::string& name : SoundBank::ClipNames()) {
        if (!SoundBank::IsLoop(name)) continue;
        ++loops;
        SCOPED_TRACE(name);
        AudioClipPtr clip = bank.Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_GE(clip->Length(), 1.5f);
        EXPECT_LE(SeamStepRatio(*clip, 0), 1.5f);
        // Steady texture: every quarter second, the first and the last included, is within 12 dB of
        // the loudest, so neither a gap nor a fade marks the joint.
        const synth::Signal samples = clip->Floats();
        float loudest = Db(synth::MaxWindowRms(samples, 0.05f));
        // The effects' loudest moments lie between -15 and -12.5 dB, so this centre puts the loops
        // at the lower edge of that range.
        EXPECT_NEAR(loudest, -15.0f, 1.0f);
        for (size_t at = 0; at + synth::SampleCount(0.25f) <= samples.size(); at += synth::SampleCount(0.25f)) {
            // With a loudest moment of -15 dB, each quarter second has to stay above -27 dB.
            EXPECT_GT(Db(WindowRms(samples, at, 0.25f)), loudest - 12.0f) << "at " << at;
        }
        EXPECT_LE(Db(synth::Peak(samples)), -2.9f);
    }
    // Without this count the test would pass with nothing measured if IsLoop answered false for
    // every name.
    EXPECT_EQ(loops, kGameModeCount + 1) << "a slice per material and the sand drag";
    // Music counts as a loop both as a set and by member name. Unknown names, a bare prefix and a
    // bare suffix must give false.
    const std::pair<const char*, bool> cases[] = {
        {"Tap", false},         {"NoSuchClip", false},        {"MusicClips", true},
        {"MusicClips_3", true}, {"Sand_Hit_Sounds_0", false}, {"Soap_Knife_Slice", true},
        {"Soap_Knife_", false}, {"StarPickup_Part2", false},  {"_1", false},
    };
    for (const auto& [name, loop] : cases) EXPECT_EQ(SoundBank::IsLoop(name), loop) << name;
}

TEST(ToySounds, EveryMaterialGivesTheKnifeAnEnterASliceLoopAndTableHits) {
    SoundBank bank;
    for (int m = 0; m < kGameModeCount; ++m) {
        // Relies on the modes being numbered from 0 without gaps.
        auto mode = static_cast<GameModes>(m);
        SCOPED_TRACE(m);
        ToySounds sounds = ToySoundsFor(bank, mode);
        ASSERT_NE(sounds.enter, nullptr);
        ASSERT_NE(sounds.slice, nullptr);
        EXPECT_FALSE(SoundBank::IsLoop(sounds.enter->name));
        EXPECT_TRUE(SoundBank::IsLoop(sounds.slice->name));
        ASSERT_GE(sounds.platformHits.size(), 3u);
        for (const AudioClipPtr& hit : sounds.platformHits) ASSERT_NE(hit, nullptr);
        // Kinetic sand drags the knife over the table, so its table-hit clip is the drag loop.
        EXPECT_EQ(SoundBank::IsLoop(sounds.platformHits[0]->name), mode == GameModes::KineticSand);
    }
    EXPECT_NE(ToySoundsFor(bank, GameModes::Soap).slice, ToySoundsFor(bank, GameModes::Slime).slice);
    LogCapture log;
    // An out-of-range mode must still give usable sounds, and the single call must leave a single
    // log line.
    EXPECT_NE(ToySoundsFor(bank, static_cast<GameModes>(9)).enter, nullptr) << "bad mode falls back";
    EXPECT_EQ(log.Problems("game mode 9"), 1);
}

}  // namespace
}  // namespace bw
