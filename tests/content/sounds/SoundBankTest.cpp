/*
 * Checks the sound bank from the outside: which names it offers, how its effects measure, that a
 * name gives equal samples in another bank and the same object within one, and what a wrong name
 * gives. AllEffects asks a bank for its one-shots in a fixed order, so the level test can walk
 * them and the determinism and threading tests can compare lists index by index. WorstStep instead
 * sets a stored clip against a fresh run of its recipe, which works only with the same seed and
 * finishing step as the bank used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

#include "SoundMeasures.h"
#include "content/sounds/Mastering.h"
#include "content/sounds/SoundBank.h"
#include "content/sounds/SoundCatalogue.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Every clip and set the game plays by name.
const std::vector<std::string> kGameClips = {"Tap",
                                             "Back",
                                             "Purchase",
                                             "ItemPickup",
                                             "StarPickup",
                                             "StarPickup_Part2",
                                             "Notification",
                                             "Screenshot",
                                             "ToySpawn",
                                             "Paint",
                                             "PaintSelect",
                                             "StartBonusSpin",
                                             "UnboxNewItem",
                                             "SelectPalette",
                                             "UnlockToy",
                                             "UnlockPalette",
                                             "UnlockKnife",
                                             "UnlockEnv",
                                             "UnlockPlatform",
                                             "ShareGameCoinsAward",
                                             "SetPlayerName",
                                             "DailyStarReward",
                                             "CreakWooshOpenSound",
                                             "CreakCloseSound",
                                             "WooshSound",
                                             "WooshCloseSound",
                                             "WoodChestOpenSound",
                                             "NotEnoughCoins",
                                             "SellToy",
                                             "CountdownRepeatBox",
                                             "GameSummary",
                                             "LevelComplete",
                                             "LevelUpSound",
                                             "X15_OfferSound",
                                             "StarChestRewardSound",
                                             "CoinsWonFromCards",
                                             "CardSpinBegin",
                                             "FWSpinButton",
                                             "SpinWheelStart",
                                             "SpinWheelAlreadyUnlocked",
                                             "SpinWheelNEWUnlocked",
                                             "SpinWheelCoins",
                                             "ShowSpinWheel",
                                             "HideSpinWheel",
                                             "Soap_Knife_Enter",
                                             "KineticSand_Knife_Enter",
                                             "Slime_Knife_Enter",
                                             "GlassCeramic_Knife_Enter",
                                             "Plastic_Knife_Enter",
                                             "Soap_Knife_Slice",
                                             "KineticSand_Knife_Slice",
                                             "Slime_Knife_Slice",
                                             "GlassCeramic_Knife_Slice",
                                             "Plastic_Knife_Slice",
                                             "KineticSand_Table_Drag"};
const std::vector<std::string> kGameSets = {"BubblePops",
                                            "StartGameClips",
                                            "StartDoubleGame",
                                            "MascotNormalSounds",
                                            "Glass_Ceramic_Shatter_Clips",
                                            "Soap_Particles_Hard_Surface_Clips",
                                            "Slime_Fall_Clips",
                                            "Plastic_Fall_Clips",
                                            "Sand_Hit_Sounds",
                                            "Water_Hit_Sounds",
                                            "Grass_Hit_Sounds",
                                            "SoapSounds",
                                            "Glass_Ceramic_Hit_Sounds",
                                            "MusicClips"};

// Every one-shot effect: the single clips but the loops, and the members of every set but the music.
std::vector<AudioClipPtr> AllEffects(SoundBank& bank) {
    // Order follows ClipNames, then SetNames, so lists from two banks line up by index. A null
    // clip is passed on rather than dropped, which leaves the check to the caller.
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : SoundBank::ClipNames()) {
        // Loops last 1.5 s or more, so they would break the one-second limit on one-shots.
        if (!SoundBank::IsLoop(name)) clips.push_back(bank.Clip(name));
    }
    for (const std::string& name : SoundBank::SetNames()) {
        if (name == "MusicClips") continue;
        for (AudioClipPtr& member : bank.Set(name)) clips.push_back(member);
    }
    return clips;
}

TEST(SoundBank, ListsExactlyTheGamesClipsAndSets) {
    // Takes its list by value, so the shared constants stay unsorted. Duplicates survive the sort,
    // so a name listed twice fails the comparison as surely as a missing one.
    auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sorted(SoundBank::ClipNames()), sorted(kGameClips));
    EXPECT_EQ(sorted(SoundBank::SetNames()), sorted(kGameSets));
}

TEST(SoundBank, EveryEffectIsShortAudibleLevelledAndClickFree) {
    SoundBank bank;
    std::vector<AudioClipPtr> effects = AllEffects(bank);
    std::set<std::string> names;
    // Starting points for a running minimum and maximum in dB. With peaks at or below full scale
    // no RMS exceeds 0 dB, so 0 is a sound start for the minimum.
    float quietest = 0.0f, loudestOfAll = -100.0f;
    for (const AudioClipPtr& clip : effects) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name);
        names.insert(clip->name);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_TRUE(clip->sampleRate == 44100 || clip->sampleRate == 48000);
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 1.0f);
        const synth::Signal samples = clip->Floats();
        float peak = synth::Peak(samples);
        EXPECT_LE(peak, 1.0f);
        // The two bounds allow peaks from about 0.32 to 0.716 of full scale; -3 dBFS itself is
        // about 0.708.
        EXPECT_GT(Db(peak), -10.0f) << "peak normalised near -3 dBFS";
        EXPECT_LE(Db(peak), -2.9f);
        EXPECT_GT(Db(synth::Rms(samples)), -30.0f) << "not silent";
        // The loudest 50 ms stand for how loud an effect seems, since an average over the whole
        // clip would rate one with a long tail as too quiet. The length check above makes sure
        // that a full window fits.
        float loudest = Db(synth::MaxWindowRms(samples, 0.05f));
        quietest = std::min(quietest, loudest);
        loudestOfAll = std::max(loudestOfAll, loudest);
        double sum = 0.0;
        for (float s : samples) sum += s;
        // The mean of the samples is the offset, and -50 dB is about 0.003. The absolute value
        // catches a shift either way.
        EXPECT_LT(Db(static_cast<float>(std::fabs(sum) / static_cast<double>(samples.size()))), -50.0f)
            << "no DC offset";
        // No click: both ends fade from and to silence.
        EXPECT_LT(std::fabs(samples.front()), 1e-3f);
        EXPECT_LT(std::fabs(samples.back()), 1e-3f);
        // A quarter of a millisecond is about 11 samples at 44.1 kHz, so a clip that starts at
        // zero but jumps up at once is caught too.
        EXPECT_LT(EdgePeak(*clip, 0.00025f, false), 0.05f);
        EXPECT_LT(EdgePeak(*clip, 0.00025f, true), 0.05f);
    }
    // Levels matched: the loudest moments of all effects lie within a decibel and a half.
    EXPECT_GT(quietest, -15.0f);
    EXPECT_LT(loudestOfAll, -12.5f);
    // Tighter than the two limits above, which are 2.5 dB apart: effects at -14.8 and -12.7 would
    // pass both and still fail here with 2.1.
    EXPECT_LT(loudestOfAll - quietest, 1.5f);
    // The set drops repeated names, so a shared name makes it smaller than the list.
    EXPECT_EQ(names.size(), effects.size()) << "every clip has its own name";
    EXPECT_TRUE(names.contains("BubblePops_0"));
}

TEST(SoundBank, MembersOfASetDiffer) {
    SoundBank bank;
    for (const std::string& name : SoundBank::SetNames()) {
        if (name == "MusicClips") continue;
        std::vector<AudioClipPtr> members = bank.Set(name);
        SCOPED_TRACE(name);
        EXPECT_GE(members.size(), 3u);
        // Compares the sample data, not the pointers, as two separate objects could still hold the
        // same sound.
        for (size_t i = 1; i < members.size(); ++i) EXPECT_NE(members[i]->samples, members[0]->samples);
    }
}

TEST(SoundBank, IsDeterministicAndCachesByName) {
    SoundBank first, second;
    std::vector<AudioClipPtr> a = AllEffects(first), b = AllEffects(second);
    ASSERT_EQ(a.size(), b.size());
    // Two banks hold separate objects, so the contents are compared. Any random part of a sound
    // must therefore come from a fixed seed.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->samples, b[i]->samples) << a[i]->name;
    // Here the pointers are compared: a second request must return the cached object, not an equal
    // copy.
    EXPECT_EQ(first.Clip("Tap"), first.Clip("Tap"));
    EXPECT_EQ(first.Set("BubblePops")[2], first.Set("BubblePops")[2]);
}

TEST(SoundBank, ThreadsAskingAtOnceShareOneClipPerName) {
    SoundBank bank;
    // Sized before the threads start, so the references they hold stay valid and each thread
    // writes only to its own slot.
    std::vector<std::vector<AudioClipPtr>> seen(4);
    std::vector<std::thread> threads;
    for (auto& clips : seen) threads.emplace_back([&bank, &clips] { clips = AllEffects(bank); });
    // The lists may be read only after the join, which also keeps the bank alive for as long as a
    // thread uses it.
    for (std::thread& thread : threads) thread.join();
    // Equal vectors of pointers mean the same objects in the same order, so no thread was left
    // holding a duplicate made in a race.
    for (size_t t = 1; t < seen.size(); ++t) EXPECT_EQ(seen[t], seen[0]);
}

// Largest difference between a clip and the floats it was made from, in 16-bit steps; -1 when their
// lengths differ.
float WorstStep(const AudioClip& clip, const synth::Signal& made) {
    // A real difference is never negative, so the caller can tell this result from a perfect
    // match, which gives 0.
    if (clip.samples.size() != made.size()) return -1.0f;
    float worst = 0.0f;
    for (size_t i = 0; i < made.size(); ++i) {
        // The made signal is clamped first because a stored sample cannot go beyond full scale;
        // otherwise an overshoot would count as a rounding error.
        worst = std::max(worst, std::fabs(clip.At(i) - std::clamp(made[i], -1.0f, 1.0f)) * AudioClip::kFullScale);
    }
    return worst;
}

TEST(SoundBank, KeepsEachEffectAsItsSynthesisRoundedTo16Bits) {
    SoundBank bank;
    for (const sounds::EffectRecipe& recipe : sounds::EffectRecipes()) {
        // A set size of 0 marks a single clip, which still gets one pass as variant 0; a set of 4
        // runs variants 0 to 3.
        for (int variant = 0; variant < std::max(recipe.setSize, 1); ++variant) {
            SCOPED_TRACE(std::string(recipe.name) + " " + std::to_string(variant));
            // The seed depends on name and variant alone, so the result does not change with the
            // order in which clips are asked for.
            synth::Rng rng(synth::Rng::SeedOf(recipe.name, static_cast<uint64_t>(variant)));
            synth::Signal made = recipe.build(rng, variant);
            // Both finishers change the signal in place, and this has to happen before the
            // comparison because the bank stores the finished sound.
            recipe.kind == sounds::EffectKind::Loop ? sounds::FinishLoop(made) : sounds::FinishEffect(made);
            AudioClipPtr clip = recipe.setSize == 0 ? bank.Clip(recipe.name) : bank.SetMember(recipe.name, variant);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->sampleRate, synth::kSampleRate);
            const float worst = WorstStep(*clip, made);
            EXPECT_GE(worst, 0.0f) << "same length";
            // Rounding to the nearest step is off by at most half a step; the extra thousandth
            // allows for float arithmetic.
            EXPECT_LE(worst, 0.5f + 1e-3f);
        }
    }
}

TEST(SoundBank, UnknownNamesGiveNothingAndALogLine) {
    LogCapture log;
    SoundBank bank;
    EXPECT_EQ(bank.Clip("NoSuchClip"), nullptr);
    EXPECT_TRUE(bank.Set("NoSuchSet").empty());
    // The name exists, but lookups do not cross over between clips and sets, so the wrong kind
    // counts as a failure too.
    EXPECT_EQ(bank.Clip("BubblePops"), nullptr) << "a set is not a clip";
    EXPECT_TRUE(bank.Set("Tap").empty()) << "a clip is not a set";
    // Each bad name was asked for once, so one line each is expected. A set requested as a clip
    // gets its own wording.
    EXPECT_EQ(log.Problems("NoSuchClip"), 1);
    EXPECT_EQ(log.Problems("NoSuchSet"), 1);
    EXPECT_EQ(log.Problems("it is a set"), 1);
}

}  // namespace
}  // namespace bw
