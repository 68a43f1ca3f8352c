/*
 * Checks which backend is chosen when SDL audio cannot open or the program runs headless, and that
 * SDL's backend starts, updates and stops a voice. The driver is picked through an environment
 * variable that SDL reads.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/TestClips.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
public:
    // Has to be created before the backend is opened, because the variable must be set by the time
    // SDL picks its driver.
    explicit AudioDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioBackend, FallsBackToTheNullBackendWithOneLogLine) {
    AudioDriver driver("no-such-driver");
    LogCapture logs;
    std::unique_ptr<AudioBackend> backend = AudioSystem::ChooseBackend(false);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(logs.Problems("audio"), 1);
}

TEST(SdlAudioBackend, HeadlessNeverOpensADevice) {
    // This driver can be opened, so getting the null backend here is due to the headless flag and
    // not to a failure.
    AudioDriver driver("dummy");
    LogCapture logs;
    std::unique_ptr<AudioBackend> backend = AudioSystem::ChooseBackend(true);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST(SdlAudioBackend, PlaysVoicesOnARealDevice) {
    AudioDriver driver("dummy");
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    PlayRequest request{ConstantClip("Music", 60.0f), "music_src", 1.0f, {}, false};
    const VoiceId voice = backend->StartVoice(request);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(backend->IsVoiceAlive(voice));
    backend->UpdateVoice(voice, {.gain = 0.5f, .pitch = 2.0f});
    backend->StopVoice(voice);
    EXPECT_FALSE(backend->IsVoiceAlive(voice));
    // A request without a clip is refused with id 0, which no real voice gets.
    EXPECT_EQ(backend->StartVoice(PlayRequest{}), 0u);
}

}  // namespace
}  // namespace bw
