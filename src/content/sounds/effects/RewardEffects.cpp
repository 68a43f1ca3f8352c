/*
 * Builds short reward sounds by layering: a function usually renders a first clip, then mixes
 * further clips into it at an offset in samples and at a gain. Melodic layers come from Fanfare,
 * or from Arpeggio fed to Sequence, and a voice function turns each note into sound. Those take
 * MIDI note numbers, while Chime, Pad and Marimba take hertz and so need NoteHz. The layers of a
 * clip share one random generator, so the order of the statements that draw from it is part of the
 * result.
 */
#include "content/sounds/effects/RewardEffects.h"

#include <cmath>

#include "content/sounds/effects/Motifs.h"
#include "content/sounds/synth/Envelope.h"
#include "content/sounds/synth/Instruments.h"
#include "content/sounds/synth/Percussion.h"
#include "content/sounds/synth/Phrase.h"
#include "content/sounds/synth/SignalOps.h"
#include "content/sounds/synth/Textures.h"

namespace bw::sounds {

using namespace synth;

namespace {

// A voice receives only a frequency, so these wrappers fix the other arguments. Their lengths of
// 0.45 to 0.55 s far exceed the steps between notes used below, so neighbouring notes ring into
// each other.
Signal MarimbaNote(float hz) { return Marimba(hz, 0.45f); }
Signal PluckNote(float hz) { return Pluck(hz, 0.5f, 0.7f); }
Signal TineNote(float hz) { return Tine(hz, 0.55f); }
Signal ChimeNote(float hz) { return Chime(hz, 0.5f, 0.6f); }

// A metallic "shing": bright noise rising quickly, for blades.
Signal Shing(Rng& rng) {
    // The centre reaches 7500 Hz after 0.25 s and holds there for the last 0.05 s. The level peaks
    // at 3 after 10 ms, then falls with a 70 ms time constant to about 0.05 at the end, so little
    // is left to cut off.
    return SweptNoise(
        0.3f, NoiseColour::White, 4.0f, rng.NextBits(), [](float t) { return ExpGlide(3000.0f, 7500.0f, 0.25f, t); },
        [](float t) { return 3.0f * AttackDecay(t, 0.01f, 0.07f); });
}

}  // namespace

Signal Purchase(Rng& rng, int) {
    Signal out = Coin(95.0f);
    MixInto(out, Fanfare(72.0f, 0.065f, MarimbaNote), SampleCount(0.08f), 0.8f);
    // The arpeggio's four notes begin at 0.08, 0.145, 0.21 and 0.275 s, so the twinkles at 0.35 s
    // follow the climb instead of covering it.
    MixInto(out, Sparkle(4, 0.25f, 96.0f, rng), SampleCount(0.35f), 0.8f);
    return out;
}

Signal ItemPickup(Rng& rng, int) {
    Signal out = Blip(500.0f, 1400.0f, 0.08f, 0.06f, 0.25f);
    // Enters at 60 ms, while the blip's 80 ms glide is still rising, so the two join without a
    // gap.
    MixInto(out, Chime(NoteHz(96.0f), 0.4f, 0.6f), SampleCount(0.06f), 0.35f);
    MixInto(out, Sparkle(3, 0.15f, 98.0f, rng), SampleCount(0.08f));
    return out;
}

Signal StarPickup(Rng& rng, int) {
    const float rising[] = {84.0f, 86.0f, 88.0f, 91.0f, 93.0f, 96.0f, 98.0f};
    Signal out = Sequence(Arpeggio(rising, 0.045f), ChimeNote);
    // The seventh note begins at 6 × 0.045 = 0.27 s; twinkles spread from 0.15 to 0.55 s overlap
    // the run and carry on after it.
    MixInto(out, Sparkle(6, 0.4f, 96.0f, rng), SampleCount(0.15f));
    return out;
}

Signal StarPickupPart2(Rng& rng, int) {
    const float chord[] = {84.0f, 88.0f, 91.0f, 96.0f};
    // Steps of 20 ms put all four onsets within 60 ms, which is heard as one rolled chord. The
    // lambda lets it ring for 0.8 s, longer than TineNote would.
    Signal out = Sequence(Arpeggio(chord, 0.02f), [](float hz) { return Tine(hz, 0.8f); });
    MixInto(out, Chime(NoteHz(100.0f), 0.6f), SampleCount(0.05f), 0.3f);
    MixInto(out, Sparkle(5, 0.5f, 98.0f, rng), SampleCount(0.1f), 0.8f);
    return out;
}

Signal UnboxNewItem(Rng& rng, int) {
    Signal out = Whoosh(0.15f, 300.0f, 1800.0f, rng);
    MixInto(out, Blip(250.0f, 700.0f, 0.05f, 0.04f, 0.15f), 0, 0.8f);
    // Starts 30 ms before the whoosh ends at 0.15 s, so the opening leads straight into the tune.
    MixInto(out, Fanfare(79.0f, 0.07f, PluckNote), SampleCount(0.12f));
    MixInto(out, Sparkle(6, 0.35f, 96.0f, rng), SampleCount(0.4f));
    return out;
}

Signal UnlockToy(Rng& rng, int) {
    Signal out = Fanfare(72.0f, 0.075f, MarimbaNote);
    MixInto(out, Sparkle(4, 0.3f, 96.0f, rng), SampleCount(0.3f));
    return out;
}

// Draws nothing from the generator, so the clip is the same on each call.
Signal UnlockPalette(Rng&, int) { return Fanfare(77.0f, 0.07f, PluckNote); }

Signal UnlockKnife(Rng& rng, int) {
    Signal out = Shing(rng);
    MixInto(out, Fanfare(74.0f, 0.07f, ChimeNote), SampleCount(0.05f));
    return out;
}

Signal UnlockEnv(Rng& rng, int) {
    // Pad takes hertz, hence the conversion. The chord is G major, and the fanfare's root 79 lies
    // two octaves above 55, so a change of key must move both.
    const float chord[] = {NoteHz(55.0f), NoteHz(59.0f), NoteHz(62.0f), NoteHz(67.0f)};
    Signal out = Pad(chord, 0.08f, 0.5f, 0.3f, rng.NextBits());
    MixInto(out, Fanfare(79.0f, 0.085f, TineNote), 0, 0.9f);
    return out;
}

Signal UnlockPlatform(Rng& rng, int) {
    Signal out = WoodBlock(900.0f, rng.NextBits());
    MixInto(out, Fanfare(69.0f, 0.075f, MarimbaNote), SampleCount(0.04f));
    return out;
}

Signal CoinAward(Rng& rng, int) {
    Signal out = CoinShower(6, 0.45f, rng);
    MixInto(out, Fanfare(84.0f, 0.06f, MarimbaNote), 0, 0.5f);
    return out;
}

Signal CoinsWonFromCards(Rng& rng, int) {
    const float rising[] = {72.0f, 76.0f, 79.0f};
    Signal out = Sequence(Arpeggio(rising, 0.05f), MarimbaNote);
    MixInto(out, CoinShower(5, 0.4f, rng), SampleCount(0.12f), 0.9f);
    return out;
}

Signal DailyStarReward(Rng& rng, int) {
    Signal out = StarPickup(rng, 0);
    // Comes in just before the last note of the star run, which begins at 0.27 s.
    MixInto(out, Fanfare(84.0f, 0.05f, TineNote), SampleCount(0.25f), 0.6f);
    return out;
}

Signal SellToy(Rng& rng, int) {
    Signal out = Whoosh(0.09f, 3000.0f, 1800.0f, rng);
    // This chime and the next share an offset, so they sound as one strike, five semitones apart.
    MixInto(out, Chime(NoteHz(91.0f), 0.7f), SampleCount(0.06f));
    MixInto(out, Chime(NoteHz(96.0f), 0.65f), SampleCount(0.06f), 0.8f);
    MixInto(out, CoinShower(3, 0.2f, rng), SampleCount(0.18f), 0.6f);
    return out;
}

Signal GameSummary(Rng&, int) {
    const float phrase[] = {72.0f, 76.0f, 79.0f};
    Signal out = Sequence(Arpeggio(phrase, 0.11f), MarimbaNote);
    const float chord[] = {84.0f, 88.0f, 91.0f};
    // The three phrase notes fall at 0, 0.11 and 0.22 s, so 0.33 s is the next step of the same
    // pulse. Chord and kick both use it; a new step length means changing both offsets.
    MixInto(out, Sequence(Arpeggio(chord, 0.015f), [](float hz) { return Pluck(hz, 0.6f, 0.7f); }), SampleCount(0.33f),
            0.6f);
    MixInto(out, SoftKick(), SampleCount(0.33f), 0.5f);
    return out;
}

// The moment the last piece falls: a rising major triad and a bright chord with sparkles over it.
Signal LevelComplete(Rng& rng, int) {
    const float phrase[] = {67.0f, 72.0f, 76.0f, 79.0f};
    Signal out = Sequence(Arpeggio(phrase, 0.08f), PluckNote);
    const float chord[] = {79.0f, 84.0f, 88.0f, 91.0f};
    // The phrase's next step would fall at 0.32 s; the chord and the kick wait 20 ms longer.
    MixInto(out, Sequence(Arpeggio(chord, 0.012f), ChimeNote), SampleCount(0.34f), 0.6f);
    MixInto(out, SoftKick(), SampleCount(0.34f), 0.4f);
    MixInto(out, Sparkle(5, 0.35f, 96.0f, rng), SampleCount(0.38f));
    return out;
}

Signal LevelUp(Rng& rng, int) {
    const float run[] = {72.0f, 74.0f, 76.0f, 77.0f, 79.0f, 81.0f, 83.0f, 84.0f};
    Signal out = Sequence(Arpeggio(run, 0.045f), PluckNote);
    const float chord[] = {84.0f, 88.0f, 91.0f, 96.0f};
    // The eighth note of the run begins at 0.315 s, so the chord lands after the whole scale has
    // been heard.
    MixInto(out, Sequence(Arpeggio(chord, 0.01f), ChimeNote), SampleCount(0.38f), 0.5f);
    MixInto(out, Sparkle(6, 0.4f, 96.0f, rng), SampleCount(0.4f));
    return out;
}

Signal BigOffer(Rng& rng, int) {
    Signal out = Whoosh(0.35f, 300.0f, 3000.0f, rng);
    const float ripple[] = {79.0f, 81.0f, 84.0f, 86.0f, 88.0f, 91.0f};
    MixInto(out, Sequence(Arpeggio(ripple, 0.04f, 0.1f), TineNote), 0, 0.8f);
    // Falls 30 ms after the 0.35 s whoosh has ended, as its landing point.
    MixInto(out, Coin(96.0f), SampleCount(0.38f));
    return out;
}

Signal StarChestReward(Rng& rng, int) {
    Signal out = Marimba(NoteHz(60.0f), 0.6f);
    // The top note is the major seventh, 11 semitones above 84, not the octave used in the other
    // rolled chords.
    const float chord[] = {84.0f, 88.0f, 91.0f, 95.0f};
    MixInto(out, Sequence(Arpeggio(chord, 0.03f), ChimeNote), SampleCount(0.02f), 0.8f);
    MixInto(out, Sparkle(8, 0.5f, 96.0f, rng), SampleCount(0.1f));
    return out;
}

Signal StartBonusSpin(Rng& rng, int) {
    const float rising[] = {76.0f, 79.0f, 84.0f};
    Signal out = Sequence(Arpeggio(rising, 0.05f), PluckNote);
    MixInto(out, Whoosh(0.25f, 500.0f, 2500.0f, rng), 0, 0.5f);
    return out;
}

Signal AlreadyUnlocked(Rng&, int) {
    const float falling[] = {79.0f, 76.0f};
    return Sequence(Arpeggio(falling, 0.1f, 0.0f, 0.85f), MarimbaNote);
}

Signal NewUnlocked(Rng& rng, int) {
    Signal out = Fanfare(70.0f, 0.07f, PluckNote);
    // Same step as the plucks and one octave higher, so each chime lands on its plucked note and
    // only colours it.
    MixInto(out, Fanfare(82.0f, 0.07f, ChimeNote), 0, 0.35f);
    MixInto(out, Sparkle(6, 0.4f, 96.0f, rng), SampleCount(0.3f));
    return out;
}

Signal WheelCoins(Rng& rng, int) { return CoinShower(8, 0.5f, rng); }

Signal StartGame(Rng&, int variant) {
    const float phrases[3][4] = {{72, 76, 79, 84}, {74, 78, 81, 86}, {76, 79, 83, 88}};
    const VoiceFn voices[3] = {MarimbaNote, PluckNote, TineNote};
    // The variant must not be negative, because % keeps the sign and the result indexes both
    // arrays. Variant 4 gives 1: the phrase from 74, played by plucks.
    int pick = variant % 3;
    Signal out = Sequence(Arpeggio(phrases[pick], 0.08f), voices[pick]);
    // 0.24 s is 3 × 0.08, the onset of the fourth and highest note.
    MixInto(out, SoftKick(), SampleCount(0.24f), 0.5f);
    return out;
}

Signal StartDoubleGame(Rng& rng, int variant) {
    const float roots[3] = {72.0f, 74.0f, 77.0f};
    float root = roots[variant % 3];
    // "Da-da daa": the root twice, then the whole chord an octave up, doubled on chimes.
    std::vector<Note> notes = {{0.0f, root}, {0.09f, root}, {0.2f, root + 12.0f}};
    Signal out = Sequence(notes, MarimbaNote);
    MixInto(out, Sequence(notes, ChimeNote), 0, 0.4f);
    // Starts together with the third note and on the same pitch: for variant 1 the root is 74 and
    // both begin on 86 at 0.2 s.
    MixInto(out, Fanfare(root + 12.0f, 0.04f, TineNote), SampleCount(0.2f), 0.5f);
    MixInto(out, Sparkle(4, 0.3f, 96.0f, rng), SampleCount(0.3f));
    return out;
}

}  // namespace bw::sounds
