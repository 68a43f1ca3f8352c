/*
 * Tests the generated music and the bank that renders, caches and exports it. The Music suite
 * renders its tracks once into a temporary folder and keeps them as the reference; its tests open
 * new banks on that folder, on a copy of it or on an empty one, depending on whether reading,
 * repairing or rendering is under test. Sound is judged by measured loudness and by comparing
 * samples, with tolerances taken from 16-bit storage. Two tests outside the suite cover the export
 * command and the composed score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "SoundMeasures.h"
#include "content/sounds/ExportSounds.h"
#include "content/sounds/Mastering.h"
#include "content/sounds/SoundBank.h"
#include "content/sounds/WavFile.h"
#include "content/sounds/music/Composer.h"
#include "content/sounds/music/MusicRenderer.h"
#include "content/sounds/music/TrackStyle.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Rendering music takes a while: the suite renders it once, into a cache folder the cache test reuses.
class Music : public testing::Test {
protected:
    static void SetUpTestSuite() {
        cache_ = new TempFolder;
        // The bank is a temporary, so the clip pointers must keep the tracks alive after it is
        // gone.
        tracks_ = new std::vector<AudioClipPtr>(SoundBank(cache_->Path()).Set("MusicClips"));
    }
    static void TearDownTestSuite() {
        delete tracks_;
        delete cache_;
    }

    static TempFolder* cache_;
    static std::vector<AudioClipPtr>* tracks_;
};

TempFolder* Music::cache_ = nullptr;
std::vector<AudioClipPtr>* Music::tracks_ = nullptr;

// RMS of one channel over `seconds` starting at frame `first`.
float ChannelRms(const AudioClip& clip, size_t first, float seconds, int channel) {
    size_t frames = synth::SampleCount(seconds);
    double sum = 0.0;
    for (size_t f = first; f < first + frames; ++f) {
        // Samples are interleaved left and right: frame 10 has its right channel at 2 * 10 + 1 =
        // 21. The clip must be stereo and reach at least first + frames.
        float s = clip.At(2 * f + static_cast<size_t>(channel));
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(frames)));
}

TEST_F(Music, FourLongStereoTracksThatNeverFallSilent) {
    ASSERT_GE(tracks_->size(), 4u);
    for (const AudioClipPtr& track : *tracks_) {
        SCOPED_TRACE(track->name);
        EXPECT_EQ(track->channels, 2);
        EXPECT_GE(track->Length(), 30.0f);
        EXPECT_LE(synth::Peak(track->Floats()), 1.0f);
        // Every half second carries music, the first and the last included: no gap at the loop point.
        size_t frames = track->samples.size() / 2;
        for (size_t at = 0; at + synth::SampleCount(0.5f) <= frames; at += synth::SampleCount(0.5f)) {
            EXPECT_GT(Db(ChannelRms(*track, at, 0.5f, 0)), -40.0f) << "at " << at;
        }
        // The loop stops short of a last piece under half a second and listens to the left channel
        // only; this measures the final half second on the right.
        EXPECT_GT(Db(ChannelRms(*track, frames - synth::SampleCount(0.5f), 0.5f, 1)), -40.0f);
    }
    EXPECT_NE((*tracks_)[0]->samples, (*tracks_)[1]->samples);
}

TEST_F(Music, LoopEndJoinsTheStartWithoutAClick) {
    for (const AudioClipPtr& track : *tracks_) {
        SCOPED_TRACE(track->name);
        size_t frames = track->samples.size() / 2;
        for (size_t channel = 0; channel < 2; ++channel) {
            // The step across the joint must be no bigger than the steps around it.
            EXPECT_LE(SeamStepRatio(*track, static_cast<int>(channel)), 1.5f);
            // Music plays right up to the joint: the loop does not end on a pause.
            float before = ChannelRms(*track, frames - synth::SampleCount(0.05f), 0.05f, static_cast<int>(channel));
            EXPECT_GT(Db(before), -40.0f);
        }
    }
}

TEST_F(Music, CachedTracksAreReadBackInsteadOfRendered) {
    size_t cached = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cache_->Path())) cached += entry.is_regular_file();
    // Counts one file per track, so a stray or temporary file left in the cache fails too.
    EXPECT_EQ(cached, tracks_->size());
    // A new bank has nothing in memory yet, so it has to get the tracks from the folder.
    std::vector<AudioClipPtr> again = SoundBank(cache_->Path()).Set("MusicClips");
    ASSERT_EQ(again.size(), tracks_->size());
    for (size_t i = 0; i < again.size(); ++i) {
        ASSERT_EQ(again[i]->samples.size(), (*tracks_)[i]->samples.size());
        EXPECT_EQ(again[i]->name, (*tracks_)[i]->name);
        float worst = 0.0f;
        for (size_t k = 0; k < again[i]->samples.size(); ++k) {
            worst = std::max(worst, std::fabs(again[i]->At(k) - (*tracks_)[i]->At(k)));
        }
        EXPECT_LE(worst, 1.0f / 32767.0f);
    }
}

TEST_F(Music, ATrackIsKeptAsItsRenderingRoundedTo16Bits) {
    synth::Signal rendered = sounds::RenderTrack(sounds::MusicTrackStyle(0));
    sounds::FinishMusic(rendered);
    const AudioClip& track = *(*tracks_)[0];
    ASSERT_EQ(track.samples.size(), rendered.size());
    float worst = 0.0f;
    for (size_t i = 0; i < rendered.size(); ++i) {
        // Clamped because a stored sample can't go beyond full scale, while a rendered float
        // could.
        worst = std::max(worst, std::fabs(track.At(i) - std::clamp(rendered[i], -1.0f, 1.0f)));
    }
    // Times kFullScale the error is in 16-bit steps: rounding to the nearest is off by at most
    // half a step, and 1e-3 allows for float error.
    EXPECT_LE(worst * AudioClip::kFullScale, 0.5f + 1e-3f);
}

TEST_F(Music, UnusableCachedTrackIsRenderedAgain) {
    TempFolder copy;
    // Damages a copy, so the folder shared by the other tests stays whole.
    std::filesystem::copy(cache_->Path(), copy.Path());
    std::filesystem::path damaged = copy.Path() / "MusicClips_1.v1.wav";
    ASSERT_TRUE(std::filesystem::exists(damaged));
    // Cut to 1000 bytes, the file keeps its 44-byte header but loses samples the header promises.
    std::filesystem::resize_file(damaged, 1000);
    LogCapture log;
    std::vector<AudioClipPtr> again = SoundBank(copy.Path()).Set("MusicClips");
    EXPECT_EQ(log.Problems("MusicClips_1"), 2) << "the short file, then the re-render";
    ASSERT_EQ(again.size(), tracks_->size());
    EXPECT_EQ(again[1]->samples, (*tracks_)[1]->samples);
    // The 44-byte header plus two bytes for each sample, both channels counted: 1000 samples make
    // 2044 bytes.
    EXPECT_EQ(std::filesystem::file_size(damaged), 44 + 2 * again[1]->samples.size()) << "cache repaired";
}

TEST_F(Music, ExportWritesEveryClipAsAWavNamedAfterIt) {
    TempFolder out;
    std::vector<std::filesystem::path> files = SoundBank(cache_->Path()).ExportAll(out.Path() / "sounds");
    size_t expected = SoundBank::ClipNames().size();
    SoundBank counter;
    for (const std::string& name : SoundBank::SetNames()) {
        // The counting bank is given no cache folder, so asking it for MusicClips would mean
        // rendering the music again; the suite's tracks give that count instead.
        size_t members = name == "MusicClips" ? tracks_->size() : counter.Set(name).size();
        EXPECT_EQ(static_cast<size_t>(SoundBank::SetSize(name)), members) << name;
        expected += members;
    }
    EXPECT_EQ(files.size(), expected);
    for (const char* name : {"Tap.wav", "BubblePops_0.wav", "BubblePops_4.wav", "MusicClips_3.wav"}) {
        EXPECT_TRUE(std::filesystem::exists(out.Path() / "sounds" / name)) << name;
    }
    for (const std::filesystem::path& file : files) {
        std::optional<AudioClip> clip = ReadWav(file);
        ASSERT_TRUE(clip.has_value()) << file;
        EXPECT_GT(Db(synth::Rms(clip->Floats())), -35.0f) << file;
    }
}

TEST_F(Music, OneTrackCanBeHadWithoutBuildingTheOthers) {
    SoundBank bank(cache_->Path());
    EXPECT_FALSE(bank.IsBuilt("MusicClips_2"));
    AudioClipPtr track = bank.SetMember("MusicClips", 2);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->name, "MusicClips_2");
    EXPECT_EQ(track->samples.size(), (*tracks_)[2]->samples.size()) << "read from the cache";
    EXPECT_TRUE(bank.IsBuilt("MusicClips_2"));
    EXPECT_FALSE(bank.IsBuilt("MusicClips_3"));
    EXPECT_EQ(bank.Set("MusicClips")[2], track);
    LogCapture log;
    // Index 4 is one past the last track, -1 is below the first, and Tap is a single clip and not
    // a set; each gives null and one logged problem.
    EXPECT_EQ(bank.SetMember("MusicClips", 4), nullptr);
    EXPECT_EQ(bank.SetMember("MusicClips", -1), nullptr);
    EXPECT_EQ(bank.SetMember("Tap", 0), nullptr);
    EXPECT_EQ(log.Problems("No member"), 3);
}

TEST_F(Music, BackgroundPreparationBuildsEverythingOnceAndCachesTheMusic) {
    TempFolder cache;
    // A fresh folder that doesn't exist yet, so the bank has to create it and the worker has to
    // render every track.
    SoundBank bank(cache.Path() / "music");
    bank.PrepareInBackground();
    bank.PrepareInBackground();  // already running: ignored
    AudioClipPtr tapDuringPreparation = bank.Clip("Tap");
    bank.WaitUntilPrepared();
    // The same pointer proves that the clip was built once, whichever thread got to it first.
    EXPECT_EQ(bank.Clip("Tap"), tapDuringPreparation);
    size_t cached = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cache.Path() / "music")) {
        cached += entry.is_regular_file();
    }
    EXPECT_EQ(cached, tracks_->size()) << "the worker rendered and stored every track";
    EXPECT_EQ(bank.Set("MusicClips")[2]->samples, (*tracks_)[2]->samples);
    {
        SoundBank leftEarly(cache.Path() / "other");
        leftEarly.PrepareInBackground();
    }  // destroyed while preparing: stops after the clip in hand, without a crash or a hang
}

TEST(ExportSoundsCommand, ExitCodeSaysWhetherEveryFileWasWritten) {
    TempFolder out;
    // A plain file stands where a folder is needed, so nothing can be created below it. The
    // temporary stream closes at the end of the statement.
    std::ofstream(out.Path() / "a-file") << "not a folder";
    LogCapture log;
    EXPECT_EQ(ExportSounds(out.Path() / "a-file" / "sounds"), 1);
    EXPECT_EQ(log.Problems("a-file"), 1);
    EXPECT_EQ(ExportSounds(out.Path() / "sounds"), 0);
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "sounds" / "Glass_Ceramic_Shatter_Clips_0.wav"));
    EXPECT_EQ(log.Problems(), 1) << "nothing silent or clipped";
}

TEST(MusicScore, IsDeterministicAndStaysInsideTheLoop) {
    for (int track = 0; track < sounds::kMusicTrackCount; ++track) {
        const sounds::TrackStyle& style = sounds::MusicTrackStyle(track);
        std::vector<sounds::ScoreNote> score = sounds::Compose(style);
        std::vector<sounds::ScoreNote> again = sounds::Compose(style);
        ASSERT_EQ(score.size(), again.size());
        float loopBeats = static_cast<float>(sounds::kBarsPerTrack * sounds::kBeatsPerBar);
        int leadNotes = 0;
        for (size_t i = 0; i < score.size(); ++i) {
            EXPECT_EQ(score[i].beat, again[i].beat);
            EXPECT_EQ(score[i].midi, again[i].midi);
            EXPECT_GE(score[i].beat, 0.0f);
            // Strictly below, because a note on beat loopBeats would belong to the next pass: with
            // 16 bars of 4 beats the last start is under 64.
            EXPECT_LT(score[i].beat, loopBeats);
            leadNotes += score[i].part == sounds::Part::Lead;
        }
        // More than three lead notes a bar on average.
        EXPECT_GT(leadNotes, 3 * sounds::kBarsPerTrack) << "a melody, not a few notes";
    }
}

}  // namespace
}  // namespace bw
