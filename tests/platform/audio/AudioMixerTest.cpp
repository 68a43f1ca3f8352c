/*
 * Checks how a mixer turns exposed decibel parameters into one linear output gain. Values are set
 * by name, clamped to a range and read back; the gain is the product over all exposed parameters,
 * and 1 when there are none. Refused requests return false, log one line and change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioMixer.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

TEST(AudioMixer, DecibelsBecomeLinearGain) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB / 20), so -20 dB gives 0.1 and +20 dB gives 10. From -80 dB down it is
    // silence.
    const Case cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f},
                          {20.0f, 10.0f}, {-80.0f, 0.0f},   {-200.0f, 0.0f}};
    for (const Case& c : cases) {
        AudioMixer mixer;
        mixer.ExposeParameter("SFXVolume");
        ASSERT_TRUE(mixer.SetFloat("SFXVolume", c.decibels));
        EXPECT_NEAR(mixer.OutputGain(), c.gain, 1e-4f) << c.decibels << " dB";
    }
}

TEST(AudioMixer, ValuesAreClampedAndReadBack) {
    AudioMixer mixer;
    mixer.ExposeParameter("SFXVolume", -10.0f);
    float value = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", value));
    EXPECT_FLOAT_EQ(value, -10.0f);
    mixer.ExposeParameter("SFXVolume");  // exposing again keeps the value
    mixer.SetFloat("SFXVolume", -500.0f);
    mixer.GetFloat("SFXVolume", value);
    EXPECT_FLOAT_EQ(value, AudioMixer::kSilentDecibels);
    mixer.SetFloat("SFXVolume", 99.0f);
    mixer.GetFloat("SFXVolume", value);
    EXPECT_FLOAT_EQ(value, AudioMixer::kMaxDecibels);
}

TEST(AudioMixer, BadRequestsAreLoggedAndLeaveTheMixerAlone) {
    LogCapture logs;
    AudioMixer mixer("MasterSFXMixer");
    mixer.ExposeParameter("SFXVolume", -6.0f);
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0.0f));
    // NaN compares false with both limits, so clamping alone would not catch it; it has to be
    // refused.
    EXPECT_FALSE(mixer.SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(logs.Problems("MusicVolume"), 1);
    EXPECT_EQ(logs.Problems("SFXVolume"), 1);

    // A marker value: it must still be there after the failed read.
    float value = 123.0f;
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, 123.0f);
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
}

TEST(AudioMixer, EveryExposedParameterScalesTheOutput) {
    AudioMixer mixer;
    EXPECT_FLOAT_EQ(mixer.OutputGain(), 1.0f);
    mixer.ExposeParameter("A", -20.0f);
    mixer.ExposeParameter("B", -20.0f);
    EXPECT_NEAR(mixer.OutputGain(), 0.01f, 1e-6f);
    mixer.SetFloat("B", -80.0f);
    // Compared exactly, since the plain formula would leave about 0.00001 here instead of true
    // silence.
    EXPECT_EQ(mixer.OutputGain(), 0.0f);
}

}  // namespace
}  // namespace bw
