/*
 * Writes the score of a looping track from its style and seed. Melody comes first: two four-bar
 * phrases are drawn as scale degrees, one gets a second ending, and they are laid out over sixteen
 * bars as MIDI notes. Then harmony and drums are added bar by bar over the same four-chord
 * progression. One generator runs through all of it, so adding, removing or reordering a draw
 * changes everything composed after it. The score is therefore not sorted by time across parts.
 */
#include "content/sounds/music/Composer.h"

#include <algorithm>
#include <cstdlib>

#include "content/sounds/synth/Rng.h"

namespace bw::sounds {
namespace {

constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kEighthsPerBar = 2 * kBeatsPerBar;
constexpr int kLowestLeadDegree = 7;  // the lead stays within an octave and a half above the tonic's octave
constexpr int kHighestLeadDegree = 17;

// Onsets, in eighths of a bar, of the rhythms a melody bar may take.
const std::vector<std::vector<int>> kBarRhythms = {
    {0, 2, 4, 6}, {0, 2, 3, 4, 6}, {0, 1, 2, 4, 6, 7}, {0, 3, 4, 6}, {0, 2, 4, 5, 6}, {0, 1, 2, 3, 4, 6},
};
// Rhythms that end a phrase on a held note.
const std::vector<std::vector<int>> kCadenceRhythms = {{0, 2, 4}, {0, 1, 2, 4}, {0, 3, 4}};

// Degrees count scale steps from the tonic and may be negative, so the octave is rounded down, not
// toward zero. In key 60, degree 9 is octave 1, step 2, giving 76; degree -1 is octave -1, step 6,
// giving 59.
float DegreeMidi(int keyMidi, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return static_cast<float>(keyMidi + 12 * octave + kMajorScale[degree - 7 * octave]);
}

// The chord tone of `chordRoot` (root, third or fifth in any octave) nearest to `degree`.
int NearestChordTone(int chordRoot, int degree) {
    int best = chordRoot;
    for (int candidate = chordRoot - 14; candidate <= chordRoot + 21; ++candidate) {
        int offset = ((candidate - chordRoot) % 7 + 7) % 7;
        if (offset != 0 && offset != 2 && offset != 4) continue;
        // The strict comparison settles ties in favour of the chord root itself, or else the lower
        // tone: for root 0 and degree 8, both 7 and 9 are one step away and 7 wins.
        if (std::abs(candidate - degree) < std::abs(best - degree)) best = candidate;
    }
    return best;
}

struct MelodyNote {
    int eighth;  // from the start of its phrase
    int degree;
    int lengthEighths;
};
using Phrase = std::vector<MelodyNote>;

// One bar of melody: chord tones on the strong eighths, steps in between.
void AddBar(Phrase& phrase, int bar, int chordRoot, bool cadence, int& degree, synth::Rng& rng) {
    const auto& rhythms = cadence ? kCadenceRhythms : kBarRhythms;
    // The upper bound of Range is exclusive, so the size can be passed as it is.
    const std::vector<int>& onsets = rhythms[static_cast<size_t>(rng.Range(0, static_cast<int>(rhythms.size())))];
    for (size_t i = 0; i < onsets.size(); ++i) {
        // A note lasts until the next onset and the last one until the bar line: {0, 2, 4} gives
        // lengths 2, 2 and 4.
        int next = i + 1 < onsets.size() ? onsets[i + 1] : kEighthsPerBar;
        if (onsets[i] % 4 == 0) {
            // Shifting the target by -1, 0 or 1 first keeps the line from settling on one chord
            // tone. The degree is passed by reference, so the next bar goes on from where this one
            // stopped.
            degree = NearestChordTone(chordRoot, degree + rng.Range(-1, 2));
        } else {
            constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2};
            degree += kSteps[rng.Range(0, 6)];
        }
        // The range takes priority over the chord: with root 5, a target of 18 finds 19 and is
        // held at 17.
        degree = std::clamp(degree, kLowestLeadDegree, kHighestLeadDegree);
        phrase.push_back({bar * kEighthsPerBar + onsets[i], degree, next - onsets[i]});
    }
}

Phrase MakePhrase(const TrackStyle& style, int startDegree, synth::Rng& rng) {
    Phrase phrase;
    int degree = startDegree;
    for (int bar = 0; bar < 4; ++bar) AddBar(phrase, bar, style.progression[bar], bar == 3, degree, rng);
    return phrase;
}

// The same phrase with a new last bar: the answer to the first statement.
Phrase VaryEnding(const TrackStyle& style, Phrase phrase, synth::Rng& rng) {
    // Bars 0 to 2 stay as they are. The phrase is a copy, so the first statement keeps its own
    // ending.
    std::erase_if(phrase, [](const MelodyNote& note) { return note.eighth >= 3 * kEighthsPerBar; });
    int degree = phrase.empty() ? kLowestLeadDegree : phrase.back().degree;
    AddBar(phrase, 3, style.progression[3], true, degree, rng);
    return phrase;
}

void AddMelody(const TrackStyle& style, std::vector<ScoreNote>& score, synth::Rng& rng) {
    Phrase a = MakePhrase(style, kLowestLeadDegree + 2, rng);
    Phrase answer = VaryEnding(style, a, rng);
    Phrase b = MakePhrase(style, kLowestLeadDegree + 5, rng);
    const Phrase* form[] = {&a, &answer, &b, &a};
    for (int p = 0; p < 4; ++p) {
        for (const MelodyNote& note : *form[p]) {
            // A phrase spans 16 beats, so eighth 10 of the third phrase falls on beat 37. The
            // random shift only delays, which keeps the first note from starting before the loop
            // does.
            float beat = static_cast<float>(p * 4 * kBeatsPerBar) + 0.5f * static_cast<float>(note.eighth);
            score.push_back({beat + rng.Range(0.0f, 0.012f), 0.5f * static_cast<float>(note.lengthEighths),
                             DegreeMidi(style.keyMidi, note.degree), rng.Range(0.85f, 1.0f), Part::Lead});
        }
    }
}

// Chords, comping arpeggio and bass for one bar on the chord built on scale degree `root`.
void AddHarmony(const TrackStyle& style, int bar, int root, std::vector<ScoreNote>& score, synth::Rng& rng) {
    float start = static_cast<float>(bar * kBeatsPerBar);
    const int chord[3] = {root, root + 2, root + 4};
    for (int degree : chord) {
        // Folding each tone down to at most nine semitones above the tonic keeps the chords close
        // together. In key 60, root 4 gives 67, 71 and 74, which become 67, 59 and 62.
        float midi = DegreeMidi(style.keyMidi, degree);
        while (midi > static_cast<float>(style.keyMidi + 9)) midi -= 12.0f;
        score.push_back({start, static_cast<float>(kBeatsPerBar), midi, style.padLevel, Part::Pad});
    }
    for (int eighth = 1; eighth < kEighthsPerBar; eighth += 2) {
        // The off-beats 1, 3, 5 and 7 play root, third, fifth and the root an octave up.
        int degree = chord[(eighth / 2) % 3] + (eighth == 7 ? 7 : 0);
        score.push_back({start + 0.5f * static_cast<float>(eighth) + rng.Range(0.0f, 0.01f), 0.5f,
                         DegreeMidi(style.keyMidi, degree), rng.Range(0.8f, 1.0f), Part::Comp});
    }
    float bassMidi = DegreeMidi(style.keyMidi - 24, root % 7);
    const float straight[][2] = {{0.0f, 1.5f}, {2.0f, 1.5f}};
    const float bouncy[][2] = {{0.0f, 1.0f}, {1.5f, 0.5f}, {2.0f, 1.5f}};
    auto addBass = [&](const auto& pattern) {
        for (const auto& [beat, length] : pattern) score.push_back({start + beat, length, bassMidi, 1.0f, Part::Bass});
    };
    if (style.bouncyBass) {
        addBass(bouncy);
    } else {
        addBass(straight);
    }
}

void AddDrums(const TrackStyle& style, int bar, std::vector<ScoreNote>& score, synth::Rng& rng) {
    float start = static_cast<float>(bar * kBeatsPerBar);
    // Drum parts have no pitch, so their midi value is 0 and the renderer does not use it.
    for (float beat : {0.0f, 2.0f}) score.push_back({start + beat, 1.0f, 0.0f, 1.0f, Part::Kick});
    for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
        float accent = eighth % 2 == 1 ? 1.0f : 0.55f;
        score.push_back({start + 0.5f * static_cast<float>(eighth), 0.5f, 0.0f,
                         style.shakerLevel * accent * rng.Range(0.8f, 1.0f), Part::Shaker});
    }
    if (bar % 2 == 1) score.push_back({start + 3.0f, 1.0f, 0.0f, 1.0f, Part::Block});
    // The last bar turns round into the first with a small fill.
    if (bar == kBarsPerTrack - 1) {
        score.push_back({start + 3.5f, 0.5f, 0.0f, 0.8f, Part::Block});
        score.push_back({start + 3.5f, 0.5f, 0.0f, 0.6f, Part::Kick});
    }
}

}  // namespace

std::vector<ScoreNote> Compose(const TrackStyle& style) {
    synth::Rng rng(style.seed);
    std::vector<ScoreNote> score;
    AddMelody(style, score, rng);
    for (int bar = 0; bar < kBarsPerTrack; ++bar) {
        // The progression repeats every four bars, the length of a phrase, so these are the chords
        // the melody was fitted to.
        AddHarmony(style, bar, style.progression[static_cast<size_t>(bar % 4)], score, rng);
        AddDrums(style, bar, score, rng);
    }
    return score;
}

}  // namespace bw::sounds
