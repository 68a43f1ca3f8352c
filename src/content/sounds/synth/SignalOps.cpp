/*
 * Mixes, measures and shapes whole sample buffers. The measures only read: TrimTail takes its
 * threshold from Peak, and Normalise sets its gain from Peak and MaxWindowRms. Buffer lengths
 * change only in mixing, which can grow the target, and in TrimTail, which can shorten the signal;
 * WrapIntoLoop returns a new buffer.
 */
#include "content/sounds/synth/SignalOps.h"

#include <algorithm>
#include <cmath>

namespace bw::synth {

void MixInto(Signal& target, const Signal& source, size_t offset, float gain) {
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void MixIntoStereo(Signal& target, const Signal& source, size_t offset, float gain, float pan, size_t loopFrames) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * static_cast<float>(M_PI);
    float left = std::cos(angle) * gain * static_cast<float>(M_SQRT2);
    float right = std::sin(angle) * gain * static_cast<float>(M_SQRT2);
    size_t needed = 2 * (offset + source.size());
    if (loopFrames == 0 && target.size() < needed) target.resize(needed, 0.0f);
    for (size_t i = 0; i < source.size(); ++i) {
        size_t frame = offset + i;
        if (loopFrames != 0) frame %= loopFrames;
        target[2 * frame] += source[i] * left;
        target[2 * frame + 1] += source[i] * right;
    }
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float s : signal) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Rms(const Signal& signal) {
    if (signal.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : signal) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

float MaxWindowRms(const Signal& signal, float windowSeconds, int channels) {
    // Counted in interleaved values: 0.05 s of stereo is 2205 frames, so 4410.
    size_t window = std::max<size_t>(1, SampleCount(windowSeconds)) * static_cast<size_t>(channels);
    if (signal.size() <= window) return Rms(signal);
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        sum += static_cast<double>(signal[i]) * signal[i];
        // Dropping the value that leaves the window keeps a running sum, so the cost does not grow
        // with window length.
        if (i >= window) sum -= static_cast<double>(signal[i - window]) * signal[i - window];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(window)));
}

void FadeEdges(Signal& signal, float fadeInSeconds, float fadeOutSeconds) {
    size_t n = signal.size();
    size_t in = std::min(n / 2, SampleCount(fadeInSeconds));
    size_t out = std::min(n / 2, SampleCount(fadeOutSeconds));
    auto ramp = [](size_t i, size_t length) {
        return 0.5f - 0.5f * std::cos(static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(length));
    };
    for (size_t i = 0; i < in; ++i) signal[i] *= ramp(i, in);
    for (size_t i = 0; i < out; ++i) signal[n - 1 - i] *= ramp(i, out);
    // Silences both ends even when a fade length is 0.
    if (n > 0) signal[0] = signal[n - 1] = 0.0f;
}

Signal WrapIntoLoop(const Signal& rendered, size_t loopSamples) {
    size_t length = std::min(loopSamples, rendered.size());
    Signal loop(rendered.begin(), rendered.begin() + static_cast<long>(length));
    size_t overlap = std::min(rendered.size() - length, length);
    for (size_t i = 0; i < overlap; ++i) {
        float angle = 0.5f * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 this is rendered[length], the sample that followed the loop's last one.
        loop[i] = loop[i] * std::sin(angle) + rendered[length + i] * std::cos(angle);
    }
    return loop;
}

void TrimTail(Signal& signal, float thresholdDb, float keepSeconds) {
    // A silent signal gives threshold 0, which no sample is below, so nothing is cut.
    float threshold = Peak(signal) * DbToGain(thresholdDb);
    size_t last = signal.size();
    while (last > 0 && std::fabs(signal[last - 1]) < threshold) --last;
    signal.resize(std::min(signal.size(), last + SampleCount(keepSeconds)));
}

void SoftLimit(Signal& signal, float kneeGain, float ceilingGain) {
    float room = ceilingGain - kneeGain;
    for (float& s : signal) {
        float level = std::fabs(s);
        if (level <= kneeGain) continue;
        // tanh starts with slope 1, so the curve leaves the knee without a corner: knee 0.5 and
        // ceiling 1 turn 1.0 into about 0.88.
        s = std::copysign(kneeGain + room * std::tanh((level - kneeGain) / room), s);
    }
}

void Normalise(Signal& signal, float peakDb, float maxRmsDb, int channels) {
    float peak = Peak(signal);
    if (peak <= 1e-9f) return;
    float gain = DbToGain(peakDb) / peak;
    float loudness = MaxWindowRms(signal, 0.05f, channels);
    // With peak 0.5, loudness 0.3, a 0 dB peak target and a -6 dB RMS limit, the gain drops from 2
    // to about 1.67.
    if (loudness * gain > DbToGain(maxRmsDb)) gain = DbToGain(maxRmsDb) / loudness;
    for (float& s : signal) s *= gain;
}

}  // namespace bw::synth
