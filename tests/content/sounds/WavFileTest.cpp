/*
 * Checks that a clip written as a WAV file reads back the same, and that damaged or missing files
 * are refused. Both tests work in a TempFolder, so their files vanish when the test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "SoundMeasures.h"
#include "content/sounds/WavFile.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

TEST(WavFile, RoundTripKeepsFormatAndSamples) {
    TempFolder folder;
    struct Case {
        int channels;
        int sampleRate;
    };
    for (Case c : {Case{1, 44100}, Case{2, 48000}}) {
        AudioClip clip{"Tone", c.sampleRate, c.channels, {}};
        std::vector<float> tone;
        // The tone stays within 0.9, clear of clamping. With the two values pushed below, mono has
        // 1001 samples and stereo 2000, which is a whole number of frames.
        for (int i = 0; i < 999 * c.channels; ++i) tone.push_back(0.9f * std::sin(0.01f * static_cast<float>(i)));
        tone.push_back(1.7f);  // over full scale: clamped, never wrapped round
        tone.push_back(-1.7f);
        clip.SetFloats(tone);
        std::filesystem::path path = folder.Path() / "Tone.wav";
        ASSERT_TRUE(WriteWav(path, clip));
        // A 44-byte header, then two bytes per sample: 2046 bytes for mono and 4044 for stereo.
        EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * clip.samples.size());
        std::optional<AudioClip> read = ReadWav(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->name, "Tone");
        EXPECT_EQ(read->channels, c.channels);
        EXPECT_EQ(read->sampleRate, c.sampleRate);
        ASSERT_EQ(read->samples.size(), clip.samples.size());
        // Leaves out the two clamped samples at the end; the others may be off by half a 16-bit
        // step.
        for (size_t i = 0; i + 2 < tone.size(); ++i) EXPECT_NEAR(read->At(i), tone[i], 0.5f / 32767.0f);
        EXPECT_FLOAT_EQ(read->At(read->samples.size() - 2), 1.0f);
        EXPECT_FLOAT_EQ(read->At(read->samples.size() - 1), -1.0f);
    }
}

TEST(WavFile, BadFilesAreRefusedWithAReason) {
    TempFolder folder;
    AudioClip clip{"Short", 44100, 1, std::vector<int16_t>(100, AudioClip::ToSample(0.5f))};
    ASSERT_TRUE(WriteWav(folder.Path() / "good.wav", clip));
    std::string good;
    {
        std::ifstream in(folder.Path() / "good.wav", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string eightBit = good;
    // The field is little-endian and 16 bits wide, so changing its low byte is enough to turn 16
    // into 8.
    eightBit[34] = 8;  // bits per sample
    const std::pair<std::string, std::string> cases[] = {
        {"truncated.wav", good.substr(0, good.size() - 10)},
        {"text.wav", "hello, this is not a sound"},
        {"eightbit.wav", eightBit},
        {"empty.wav", ""},
    };
    LogCapture log;
    for (const auto& [name, bytes] : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the read.
        std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
        EXPECT_FALSE(ReadWav(folder.Path() / name).has_value()) << name;
    }
    EXPECT_FALSE(ReadWav(folder.Path() / "missing.wav").has_value());
    // Four bad files and the missing one. Counted before the failing write below, so only reads
    // are included.
    EXPECT_EQ(log.Problems("WAV file"), 5);
    EXPECT_FALSE(WriteWav(folder.Path() / "no" / "such" / "folder.wav", clip));
}

}  // namespace
}  // namespace bw
