#pragma once
#include <functional>
#include <span>

#include "content/sounds/synth/Signal.h"

namespace bw::synth {

// One note of a phrase: onset in seconds, MIDI pitch, linear gain.
struct Note {
    float start;
    float midi;
    float gain = 1.0f;
};

// Makes one note's samples from its frequency in Hz.
using VoiceFn = std::function<Signal(float hz)>;

// Mixes every note of `notes`, rendered by `voice`, at its onset.
Signal Sequence(std::span<const Note> notes, const VoiceFn& voice);

// Notes `step` seconds apart from `startSeconds`, one per pitch of `midi`, gains falling by `fall` per note.
std::vector<Note> Arpeggio(std::span<const float> midi, float step, float startSeconds = 0.0f, float fall = 1.0f);

}  // namespace bw::synth
