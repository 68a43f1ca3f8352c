/*
 * Turns pitches into timed notes and mixes their rendered voices into one buffer that grows as
 * needed, so overlapping notes add up.
 */
#include "content/sounds/synth/Phrase.h"

#include "content/sounds/synth/SignalOps.h"

namespace bw::synth {

Signal Sequence(std::span<const Note> notes, const VoiceFn& voice) {
    Signal out;
    for (const Note& note : notes) MixInto(out, voice(NoteHz(note.midi)), SampleCount(note.start), note.gain);
    return out;
}

std::vector<Note> Arpeggio(std::span<const float> midi, float step, float startSeconds, float fall) {
    std::vector<Note> notes;
    float gain = 1.0f;
    for (size_t i = 0; i < midi.size(); ++i) {
        // A `fall` of 0.5 gives gains 1, 0.5, 0.25.
        notes.push_back({startSeconds + step * static_cast<float>(i), midi[i], gain});
        gain *= fall;
    }
    return notes;
}

}  // namespace bw::synth
