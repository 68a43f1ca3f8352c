#pragma once
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// Interface effects: soft taps and pops, panels sliding, lids creaking, ticks. Mono, unnormalised;
// `variant` picks a member of a set and is ignored by single clips.
synth::Signal Tap(synth::Rng& rng, int variant);
synth::Signal BubblePop(synth::Rng& rng, int variant);
synth::Signal Back(synth::Rng& rng, int variant);
synth::Signal PaintSelect(synth::Rng& rng, int variant);
synth::Signal SelectPalette(synth::Rng& rng, int variant);
synth::Signal Paint(synth::Rng& rng, int variant);
synth::Signal Notification(synth::Rng& rng, int variant);
synth::Signal Screenshot(synth::Rng& rng, int variant);
synth::Signal ToySpawn(synth::Rng& rng, int variant);
synth::Signal SetPlayerName(synth::Rng& rng, int variant);
synth::Signal WhooshOpen(synth::Rng& rng, int variant);
synth::Signal WhooshClose(synth::Rng& rng, int variant);
synth::Signal CreakWhooshOpen(synth::Rng& rng, int variant);
synth::Signal CreakClose(synth::Rng& rng, int variant);
synth::Signal WoodChestOpen(synth::Rng& rng, int variant);
synth::Signal CountdownTick(synth::Rng& rng, int variant);
synth::Signal NotEnoughCoins(synth::Rng& rng, int variant);
synth::Signal ShowSpinWheel(synth::Rng& rng, int variant);
synth::Signal HideSpinWheel(synth::Rng& rng, int variant);
synth::Signal SpinButton(synth::Rng& rng, int variant);
synth::Signal WheelClicks(synth::Rng& rng, int variant);
synth::Signal CardFlutter(synth::Rng& rng, int variant);

}  // namespace bw::sounds
