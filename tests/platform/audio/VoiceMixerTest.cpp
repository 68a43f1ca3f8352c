/*
 * Mixes short clips into stereo buffers and compares the samples with values worked out by hand.
 * Constant clips show levels, ramps and clipping; clips that rise by a fixed step per frame show
 * which position a voice reads. Many tests set the ramp time to zero so that the first frame is
 * already at full gain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/TestClips.h"
#include "platform/audio/VoiceMixer.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

constexpr int kRampFrames = 240;  // 5 ms at 48 kHz

std::vector<float> MixFrames(VoiceMixer& mixer, int frames) {
    // Two floats per frame, left then right. The 99 is far outside the output range, so a sample
    // that Mix leaves unwritten stands out.
    std::vector<float> out(2 * static_cast<size_t>(frames), 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

float LargestStep(const std::vector<float>& stereo) {
    float largest = 0.0f;
    // Neighbouring samples belong to different sides, so the step is taken over a distance of two,
    // which follows the left side alone.
    for (size_t i = 2; i < stereo.size(); i += 2) largest = std::max(largest, std::fabs(stereo[i] - stereo[i - 2]));
    return largest;
}

// Levels a clip holds exactly, so that the output can be compared closely.
constexpr int16_t kRampStepSample = 328;
constexpr float kRampStep = kRampStepSample / AudioClip::kFullScale;  // about 0.01
constexpr float kHalf = 16384.0f / AudioClip::kFullScale;

// Frames 0, 1, 2, ... times kRampStep as sample values, so the output shows where a voice reads.
AudioClipPtr RampClip(int frames, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    // Keep clips to 100 frames or fewer: 99 * 328 = 32472 still fits into 16 bits, 100 * 328 =
    // 32800 does not.
    for (int i = 0; i < frames; ++i) clip->samples.push_back(static_cast<int16_t>(i * kRampStepSample));
    return clip;
}

TEST(VoiceMixer, StartsAndStopsWithShortRampsInsteadOfClicks) {
    VoiceMixer mixer;
    const VoiceId voice = mixer.Start(ConstantClip("tone", 1.0f, kHalf), {});
    // The first 240 frames hold the ramp and the next 240 the steady level, so index 2 *
    // kRampFrames is the left sample of the first steady frame.
    const std::vector<float> start = MixFrames(mixer, 2 * kRampFrames);
    EXPECT_LT(start[0], 0.01f);
    EXPECT_FLOAT_EQ(start[2 * kRampFrames], kHalf);      // full level after the ramp
    EXPECT_FLOAT_EQ(start[2 * kRampFrames + 1], kHalf);  // mono reaches both sides
    // A ramp to 0.5 over 240 frames moves about 0.002 per frame, while a click would show as a
    // step near 0.5.
    EXPECT_LT(LargestStep(start), 0.01f);

    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsAlive(voice));  // gone for the caller at once
    EXPECT_EQ(mixer.VoiceCount(), 1);    // still fading
    const std::vector<float> stop = MixFrames(mixer, 2 * kRampFrames);
    EXPECT_LT(LargestStep(stop), 0.01f);
    EXPECT_EQ(stop[2 * kRampFrames], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(VoiceMixer, PitchResamplesWithLinearInterpolation) {
    struct Case {
        float pitch;
        int clipRate;
        float secondFrame;  // the clip position read for output frame 1
    };
    for (const Case c :
         {Case{0.5f, 48000, 0.5f}, Case{2.0f, 48000, 2.0f}, Case{1.0f, 24000, 0.5f}, Case{1.5f, 96000, 3.0f}}) {
        VoiceMixer mixer({.rampSeconds = 0.0f});
        mixer.Start(RampClip(100, c.clipRate), {.gain = 1.0f, .pitch = c.pitch});
        const std::vector<float> out = MixFrames(mixer, 4);
        // The position per output frame is pitch * clipRate / 48000, so 1.5 at 96000 Hz reads clip
        // frame 3. Index 2 is the left sample of output frame 1.
        EXPECT_NEAR(out[2], c.secondFrame * kRampStep, 1e-6f) << "pitch " << c.pitch << " at " << c.clipRate;
        EXPECT_NEAR(out[4], 2.0f * c.secondFrame * kRampStep, 1e-6f);
    }
}

TEST(VoiceMixer, AClipThatDoesNotLoopEndsWhileALoopWrapsAround) {
    VoiceMixer mixer({.rampSeconds = 0.0f});
    const AudioClipPtr clip = RampClip(10, 48000);
    const VoiceId once = mixer.Start(clip, {});
    const VoiceId looped = mixer.Start(clip, {.loop = true});
    // Fifteen frames over a clip of ten: one voice runs out, the other wraps once and stops at
    // frame 5.
    const std::vector<float> out = MixFrames(mixer, 15);
    EXPECT_FALSE(mixer.IsAlive(once));
    EXPECT_TRUE(mixer.IsAlive(looped));
    EXPECT_NEAR(out[2 * 12], 2.0f * kRampStep, 1e-6f);  // only the loop, back at its frame 2
    EXPECT_NEAR(mixer.Time(looped), 5.0f / 48000.0f, 1e-7f);
}

TEST(VoiceMixer, GainChangesGlideAndTheSumIsSoftClipped) {
    VoiceMixer mixer;
    const VoiceId voice = mixer.Start(ConstantClip("tone", 1.0f, kHalf), {});
    MixFrames(mixer, kRampFrames);
    mixer.Update(voice, {.gain = 0.0f});
    EXPECT_LT(LargestStep(MixFrames(mixer, kRampFrames)), 0.01f);

    VoiceMixer loud({.rampSeconds = 0.0f});
    for (int i = 0; i < 2; ++i) loud.Start(ConstantClip("tone", 1.0f, kHalf), {});
    // Two voices at 0.5 add up to 1.0, which the soft clip has to bend to just below 1.
    const float peak = MixFrames(loud, 1)[0];
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.0f);
    // The second argument is the level up to which samples pass unchanged, on the negative side
    // too.
    EXPECT_FLOAT_EQ(VoiceMixer::SoftClip(-0.5f, 0.9f), -0.5f);
    EXPECT_NEAR(VoiceMixer::SoftClip(0.9001f, 0.9f), 0.9001f, 1e-4f);  // meets the straight part smoothly
}

TEST(VoiceMixer, RefusesEmptyClipsAndExtraVoicesWithALogLine) {
    LogCapture logs;
    VoiceMixer mixer({.maxVoices = 2});
    EXPECT_EQ(mixer.Start(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Start(std::make_shared<AudioClip>(), {}), 0u);
    EXPECT_NE(mixer.Start(ConstantClip("a", 1.0f), {}), 0u);
    EXPECT_NE(mixer.Start(ConstantClip("b", 1.0f), {}), 0u);
    EXPECT_EQ(mixer.Start(ConstantClip("c", 1.0f), {}), 0u);
    // One line each for the null clip, the clip with no samples and the third voice over the limit
    // of two.
    EXPECT_EQ(logs.Problems(), 3);
    EXPECT_EQ(mixer.VoiceCount(), 2);
}

}  // namespace
}  // namespace bw
