/*
 * Declares the reward clips with one common signature, so a caller can treat them alike, for
 * instance through one type of function pointer. A call returns its signal by value and may
 * advance the generator it is given, so the order of calls sharing one generator affects how they
 * sound.
 */
#pragma once
#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// Reward effects: coins, sparkles, unlock fanfares, level and game jingles. Mono, unnormalised;
// `variant` picks a member of a set and is ignored by single clips.
synth::Signal Purchase(synth::Rng& rng, int variant);
synth::Signal ItemPickup(synth::Rng& rng, int variant);
synth::Signal StarPickup(synth::Rng& rng, int variant);
synth::Signal StarPickupPart2(synth::Rng& rng, int variant);
synth::Signal UnboxNewItem(synth::Rng& rng, int variant);
synth::Signal UnlockToy(synth::Rng& rng, int variant);
synth::Signal UnlockPalette(synth::Rng& rng, int variant);
synth::Signal UnlockKnife(synth::Rng& rng, int variant);
synth::Signal UnlockEnv(synth::Rng& rng, int variant);
synth::Signal UnlockPlatform(synth::Rng& rng, int variant);
synth::Signal CoinAward(synth::Rng& rng, int variant);
synth::Signal CoinsWonFromCards(synth::Rng& rng, int variant);
synth::Signal DailyStarReward(synth::Rng& rng, int variant);
synth::Signal SellToy(synth::Rng& rng, int variant);
synth::Signal GameSummary(synth::Rng& rng, int variant);
synth::Signal LevelComplete(synth::Rng& rng, int variant);
synth::Signal LevelUp(synth::Rng& rng, int variant);
synth::Signal BigOffer(synth::Rng& rng, int variant);
synth::Signal StarChestReward(synth::Rng& rng, int variant);
synth::Signal StartBonusSpin(synth::Rng& rng, int variant);
synth::Signal AlreadyUnlocked(synth::Rng& rng, int variant);
synth::Signal NewUnlocked(synth::Rng& rng, int variant);
synth::Signal WheelCoins(synth::Rng& rng, int variant);
// Has three members, and the variant wraps round: 3 gives the same phrase and voice as 0. It must
// not be negative.
synth::Signal StartGame(synth::Rng& rng, int variant);
// Wraps in the same way, but the variant chooses only the root note.
synth::Signal StartDoubleGame(synth::Rng& rng, int variant);

}  // namespace bw::sounds
