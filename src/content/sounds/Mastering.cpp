#include "content/sounds/Mastering.h"

#include <algorithm>

#include "content/sounds/synth/OnePole.h"
#include "content/sounds/synth/SignalOps.h"

namespace bw::sounds {

using namespace synth;

namespace {

constexpr float kEffectLoudestDb = -13.0f;
constexpr float kMusicLoudestDb = -15.0f;
// A loop sounds on for as long as the knife moves: a little under the one-shots.
constexpr float kLoopLoudestDb = -15.0f;
constexpr float kFadeInSeconds = 0.003f;
constexpr float kFadeOutSeconds = 0.02f;
// Sharp hits (glass, grains, clicks) are too peaky to reach the common loudness by gain alone; they
// may be driven up to this much into the soft limiter, which rounds off only their peaks.
constexpr float kMaxDriveDb = 5.0f;
constexpr float kLimiterKneeDb = kPeakDb - 6.0f;

void LevelEffect(Signal& mono) {
    float peak = Peak(mono);
    if (peak <= 1e-9f) return;
    float loudness = MaxWindowRms(mono, 0.05f);
    float gain = std::min(DbToGain(kEffectLoudestDb) / loudness, DbToGain(kPeakDb + kMaxDriveDb) / peak);
    for (float& s : mono) s *= gain;
    if (peak * gain > DbToGain(kPeakDb)) SoftLimit(mono, DbToGain(kLimiterKneeDb), DbToGain(kPeakDb));
}

}  // namespace

void FinishEffect(Signal& mono) {
    OnePole dc(OnePole::Mode::HighPass, 25.0f);
    for (float& s : mono) s = dc.Process(s);
    TrimTail(mono, -50.0f, 0.01f);
    mono.resize(std::min(mono.size(), SampleCount(kMaxEffectSeconds)));
    FadeEdges(mono, kFadeInSeconds, kFadeOutSeconds);
    LevelEffect(mono);
}

void FinishLoop(Signal& mono) {
    // The mean, not a filter: a filter's start-up would break the joint.
    double sum = 0.0;
    for (float s : mono) sum += s;
    auto mean = static_cast<float>(sum / static_cast<double>(std::max<size_t>(mono.size(), 1)));
    for (float& s : mono) s -= mean;
    Normalise(mono, kPeakDb, kLoopLoudestDb);
}

void FinishMusic(Signal& stereo) { Normalise(stereo, kPeakDb, kMusicLoudestDb, 2); }

}  // namespace bw::sounds
