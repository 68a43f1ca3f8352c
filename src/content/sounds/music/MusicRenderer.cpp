/*
 * Turns a composed score into a seamless stereo loop. Each note is rendered as a mono clip by the
 * instrument for its part, then mixed at its beat, level and pan into a buffer of exactly one
 * loop, with tails wrapping to the start. The room is applied last, since it has to hear the
 * finished end of the loop before the beginning.
 */
#include "content/sounds/music/MusicRenderer.h"

#include <algorithm>

#include "content/sounds/music/Composer.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Percussion.h"
#include "content/sounds/synth/Reverb.h"
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/SignalOps.h"

namespace bw::sounds {

using namespace synth;

namespace {

Signal Play(Instrument instrument, float hz, float seconds, float brightness) {
    switch (instrument) {
        case Instrument::Marimba:
            return Marimba(hz, seconds, brightness);
        case Instrument::Pluck:
            return Pluck(hz, seconds, 0.6f * brightness);
        case Instrument::Tine:
            return Tine(hz, seconds);
    }
    return {};
}

struct Mix {
    float gain;
    float pan;
};

Mix MixOf(Part part) {
    switch (part) {
        case Part::Lead:
            return {0.5f, 0.1f};
        case Part::Comp:
            return {0.2f, -0.35f};
        case Part::Bass:
            return {0.42f, 0.0f};
        case Part::Pad:
            return {1.0f, 0.0f};
        case Part::Kick:
            return {0.4f, 0.0f};
        case Part::Shaker:
            return {0.5f, 0.35f};
        case Part::Block:
            return {0.18f, -0.3f};
    }
    return {0.0f, 0.0f};
}

Signal Voice(const TrackStyle& style, const ScoreNote& note, float secondsPerBeat, Rng& rng) {
    float hz = NoteHz(note.midi);
    float held = note.lengthBeats * secondsPerBeat;
    switch (note.part) {
        case Part::Lead:
            // The extra 0.4 s lets notes overlap, and the minimum keeps short ones from sounding
            // clipped: half a beat at 120 bpm is 0.25 s, which gives 0.65 and is raised to 0.8.
            return Play(style.lead, hz, std::max(held + 0.4f, 0.8f), 1.0f);
        case Part::Comp:
            return Play(style.comp, hz, 0.6f, 0.6f);
        case Part::Bass:
            return SoftBass(hz, 0.9f * held);
        case Part::Pad: {
            const float notes[] = {hz};
            // The release outlasts the bar by half a second, so a chord fades out while the next
            // one, with its 0.3 s attack, fades in.
            return Pad(notes, 0.3f, held - 0.1f, 0.6f, rng.NextBits());
        }
        case Part::Kick:
            return SoftKick();
        case Part::Shaker:
            return Shaker(0.07f, 0.6f, rng.NextBits());
        case Part::Block:
            return WoodBlock(1250.0f, rng.NextBits());
    }
    return {};
}

// The room first hears the end of the loop and then the whole loop, which is kept: the echo at the start
// is the echo of the end. Its echoes die away within kRoomMemorySeconds, so earlier music need not be heard.
void ApplyLoopedRoom(Signal& stereo) {
    constexpr float kRoomMemorySeconds = 4.0f;
    Reverb room({0.55f, 0.5f, 0.3f, 1.0f});
    // Samples are interleaved, hence the factor 2, which also keeps the start on a left sample. A
    // loop shorter than the memory is heard whole.
    size_t warmFrom = stereo.size() - std::min(stereo.size(), 2 * SampleCount(kRoomMemorySeconds));
    for (size_t i = warmFrom; i + 1 < stereo.size(); i += 2) {
        // These are copies: the warm-up pass fills the room's state and leaves the buffer
        // unchanged.
        float left = stereo[i], right = stereo[i + 1];
        room.ProcessStereo(left, right);
    }
    room.ApplyStereo(stereo);
}

}  // namespace

size_t TrackFrames(const TrackStyle& style) {
    // Sixteen bars of four beats are 64 beats, or 32 s at 120 bpm.
    return SampleCount(static_cast<float>(kBarsPerTrack * kBeatsPerBar) * 60.0f / style.bpm);
}

Signal RenderTrack(const TrackStyle& style) {
    float secondsPerBeat = 60.0f / style.bpm;
    size_t loopFrames = TrackFrames(style);
    Signal stereo(2 * loopFrames, 0.0f);
    // The changed seed keeps these draws apart from those of Compose, which starts from the plain
    // seed.
    Rng rng(style.seed ^ 0xA11CE);
    bool compLeft = true;
    for (const ScoreNote& note : Compose(style)) {
        Mix mix = MixOf(note.part);
        if (note.part == Part::Comp) {
            // Comping notes appear in the score in time order, so flipping the sign on each one
            // makes the arpeggio alternate between the sides.
            mix.pan = compLeft ? mix.pan : -mix.pan;
            compLeft = !compLeft;
        }
        MixIntoStereo(stereo, Voice(style, note, secondsPerBeat, rng), SampleCount(note.beat * secondsPerBeat),
                      mix.gain * note.gain, mix.pan, loopFrames);
    }
    ApplyLoopedRoom(stereo);
    return stereo;
}

}  // namespace bw::sounds
