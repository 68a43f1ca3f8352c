/*
 * Owns the backend and the effects mixer, and registers itself as the current system on
 * construction. The null backend fills in wherever no device is given or opened, so backend()
 * always has an object to return.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"

namespace bw {
namespace {
AudioSystem* gCurrent = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      nullBackend_(dynamic_cast<NullAudioBackend*>(backend_.get())),
      sfxMixer_(std::make_shared<AudioMixer>("MasterSFXMixer")) {
    sfxMixer_->ExposeParameter(kSfxVolumeParameter);
    gCurrent = this;
}

AudioSystem::~AudioSystem() {
    // Destroying an older system must not unregister a newer one.
    if (gCurrent == this) gCurrent = nullptr;
}

std::unique_ptr<AudioBackend> AudioSystem::ChooseBackend(bool headless) {
    if (!headless) {
        if (auto device = SdlAudioBackend::Open()) return device;
    }
    return std::make_unique<NullAudioBackend>();
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

}  // namespace bw
