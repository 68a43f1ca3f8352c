#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "SoundMeasures.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Percussion.h"
#include "content/sounds/synth/SignalOps.h"
#include "content/sounds/synth/Textures.h"

namespace bw {
namespace {

using namespace synth;

// Voices are cut at a fixed length and mixed into longer clips; one that stops while still sounding
// leaves a click in the middle of the mix, where no edge fade can hide it.
TEST(SynthVoices, EveryVoiceEndsInSilenceEvenWhenCutWhileRinging) {
    const float chord[] = {NoteHz(60.0f), NoteHz(64.0f)};
    const std::pair<std::string, std::function<Signal()>> voices[] = {
        {"marimba", [] { return Marimba(NoteHz(60.0f), 0.2f); }},
        {"pluck", [] { return Pluck(NoteHz(48.0f), 0.2f); }},
        {"chime", [] { return Chime(NoteHz(84.0f), 0.2f); }},
        {"tine", [] { return Tine(NoteHz(72.0f), 0.2f); }},
        {"blip", [] { return Blip(400.0f, 800.0f, 0.05f, 0.5f, 0.1f); }},
        {"pad", [&chord] { return Pad(chord, 0.05f, 0.2f, 0.1f, 7); }},
        {"bass", [] { return SoftBass(NoteHz(36.0f), 0.2f); }},
        {"kick", [] { return SoftKick(); }},
        {"shaker", [] { return Shaker(0.07f, 0.6f, 3); }},
        {"wood block", [] { return WoodBlock(1250.0f, 5); }},
        {"swept noise",
         [] {
             return SweptNoise(
                 0.1f, NoiseColour::Pink, 2.0f, 9, [](float) { return 1000.0f; }, [](float) { return 1.0f; });
         }},
    };
    for (const auto& [name, voice] : voices) {
        SCOPED_TRACE(name);
        Signal samples = voice();
        ASSERT_GT(samples.size(), SampleCount(0.05f));
        float peak = Peak(samples);
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(std::fabs(samples.back()), 1e-3f * peak);
        // It fades rather than drops: the last 2 ms are far quieter than the 2 ms before the fade.
        auto rmsOf = [&samples](size_t first) {
            return Rms(Signal(samples.begin() + static_cast<long>(first),
                              samples.begin() + static_cast<long>(first + SampleCount(0.002f))));
        };
        size_t fadeStart = samples.size() - SampleCount(kTailFadeSeconds);
        EXPECT_LE(rmsOf(samples.size() - SampleCount(0.002f)), 0.25f * rmsOf(fadeStart - SampleCount(0.002f)) + 1e-6f);
    }
}

TEST(SynthSoftLimit, LeavesQuietSamplesAndBendsLoudOnesBelowTheCeiling) {
    Signal samples = {0.0f, 0.3f, -0.49f, 0.6f, -0.8f, 1.5f, -20.0f};
    SoftLimit(samples, 0.5f, 0.7f);
    EXPECT_EQ(samples[1], 0.3f);
    EXPECT_EQ(samples[2], -0.49f);
    for (size_t i = 3; i < samples.size(); ++i) {
        EXPECT_GT(std::fabs(samples[i]), 0.5f);
        EXPECT_LE(std::fabs(samples[i]), 0.7f);
    }
    EXPECT_LT(samples[4], 0.0f) << "sign kept";
    EXPECT_LT(std::fabs(samples[3]), std::fabs(samples[4])) << "order kept";
    EXPECT_LT(std::fabs(samples[4]), std::fabs(samples[5]));
}

}  // namespace
}  // namespace bw
