/*
 * Simulates playback without sound: each voice stores a clip position and the clock time it was
 * taken at, and its present position is worked out from the two when asked. Voices that run out
 * stay in the list until the next start, so Find and AliveVoiceCount test for life themselves.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace bw {

// With position 1 taken at second 10 and pitch 2, the result at second 12 is 1 + 2 * 2 = 5 clip
// seconds.
double NullAudioBackend::Voice::PositionNow() const {
    return position + (Time::unscaledTime - since) * params.ClampedPitch();
}

VoiceId NullAudioBackend::StartVoice(const PlayRequest& request) {
    RemoveEnded();
    const VoiceParams& p = request.params;
    // Recorded before the clip is checked, so refused requests appear in plays() too.
    plays_.push_back(PlayRecord{request.clip ? request.clip->name : std::string(), request.sourceName, request.volume,
                                p.gain, p.pitch, request.oneShot, p.loop, Time::time, Time::frameCount});
    if (!request.clip || request.clip->FrameCount() == 0) {
        log::Warning("audio: cannot play clip \"" + plays_.back().clip + "\" on \"" + request.sourceName +
                     "\": it holds no samples");
        return 0;
    }
    voices_.push_back(Voice{NewVoiceId(), request.clip->Length(), 0.0, Time::unscaledTime, p});
    return voices_.back().id;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it != voices_.end() && it->Alive() ? &*it : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    return const_cast<NullAudioBackend*>(this)->Find(voice);
}

void NullAudioBackend::UpdateVoice(VoiceId voice, const VoiceParams& params) {
    if (Voice* v = Find(voice)) {
        // The position must be settled under the old pitch before the new parameters go in;
        // otherwise the time already played would be recounted at the new pitch.
        v->position = v->PositionNow();
        v->since = Time::unscaledTime;
        v->params = params;
    }
}

void NullAudioBackend::StopVoice(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioBackend::IsVoiceAlive(VoiceId voice) const { return Find(voice) != nullptr; }

float NullAudioBackend::VoiceTime(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0.0f;
    const double position = v->PositionNow();
    // PositionNow keeps growing over the passes of a loop, so it is wrapped here: 5 seconds into a
    // 2 second loop reads as 1.
    return static_cast<float>(v->params.loop && v->length > 0.0 ? std::fmod(position, v->length) : position);
}

std::vector<PlayRecord> NullAudioBackend::Heard() const {
    std::vector<PlayRecord> heard;
    std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(heard),
                 [](const PlayRecord& r) { return r.gain > 0.0f; });
    return heard;
}

int NullAudioBackend::AliveVoiceCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.Alive(); }));
}

void NullAudioBackend::RemoveEnded() {
    std::erase_if(voices_, [](const Voice& v) { return !v.Alive(); });
}

}  // namespace bw
