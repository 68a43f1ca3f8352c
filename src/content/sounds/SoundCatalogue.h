#pragma once
#include <span>
#include <string_view>

#include "content/sounds/synth/Rng.h"
#include "content/sounds/synth/Signal.h"

namespace bw::sounds {

// Makes one effect's raw mono samples; `variant` is the member's index within its set (0 for a clip).
using EffectBuilder = synth::Signal (*)(synth::Rng& rng, int variant);

// One-shots are trimmed, faded and kept short; loops keep their length and join end to start.
enum class EffectKind { OneShot, Loop };

// A named effect: one clip when `setSize` is 0, else a set of `setSize` variants.
struct EffectRecipe {
    std::string_view name;
    int setSize;
    EffectBuilder build;
    EffectKind kind = EffectKind::OneShot;
};

// The set of background tracks; its members are made by the music generator, not by a recipe.
inline constexpr std::string_view kMusicSetName = "MusicClips";

// Every named effect of the game, in a stable order.
std::span<const EffectRecipe> EffectRecipes();

// The recipe called `name`, or null.
const EffectRecipe* FindEffect(std::string_view name);

}  // namespace bw::sounds
