/*
 * Maps effect names to the functions that synthesise them, in one constant table that is both
 * listed and searched. The sound bank lists it to learn which clips and sets exist, and searches
 * it by name when it needs a builder, a set size or the loop flag. Music is absent from the table,
 * so the bank handles that set's name separately.
 */
#include "content/sounds/SoundCatalogue.h"

#include <algorithm>

#include "content/sounds/effects/InterfaceEffects.h"
#include "content/sounds/effects/KnifeEffects.h"
#include "content/sounds/effects/MascotVoice.h"
#include "content/sounds/effects/MaterialEffects.h"
#include "content/sounds/effects/RewardEffects.h"

namespace bw::sounds {
namespace {

// Zero in the size column marks a single clip, so a set of one would still need the size 1 and
// would be named with "_0".
constexpr int kClip = 0;

// Each row holds a name, a set size, a builder and, for loops, the kind; rows without a kind are
// one-shots. {"BubblePops", 5, BubblePop} gives BubblePops_0 to BubblePops_4, built with variants
// 0 to 4. Names must be unique, since a search stops at the first match. They are also looked up
// as text elsewhere, some pieced together such as material plus "_Knife_Enter", and they seed the
// random generator, so a rename can break a lookup and alter the sound. Row order is the order of
// listing, export and background building.
constexpr EffectRecipe kRecipes[] = {
    {"Tap", kClip, Tap},
    {"BubblePops", 5, BubblePop},
    {"Back", kClip, Back},
    {"Purchase", kClip, Purchase},
    {"ItemPickup", kClip, ItemPickup},
    {"StarPickup", kClip, StarPickup},
    {"StarPickup_Part2", kClip, StarPickupPart2},
    {"Notification", kClip, Notification},
    {"Screenshot", kClip, Screenshot},
    {"ToySpawn", kClip, ToySpawn},
    {"Paint", kClip, Paint},
    {"PaintSelect", kClip, PaintSelect},
    {"StartBonusSpin", kClip, StartBonusSpin},
    {"UnboxNewItem", kClip, UnboxNewItem},
    {"SelectPalette", kClip, SelectPalette},
    {"UnlockToy", kClip, UnlockToy},
    {"UnlockPalette", kClip, UnlockPalette},
    {"UnlockKnife", kClip, UnlockKnife},
    {"UnlockEnv", kClip, UnlockEnv},
    {"UnlockPlatform", kClip, UnlockPlatform},
    {"ShareGameCoinsAward", kClip, CoinAward},
    {"SetPlayerName", kClip, SetPlayerName},
    {"DailyStarReward", kClip, DailyStarReward},
    {"CreakWooshOpenSound", kClip, CreakWhooshOpen},
    {"CreakCloseSound", kClip, CreakClose},
    {"WooshSound", kClip, WhooshOpen},
    {"WooshCloseSound", kClip, WhooshClose},
    {"WoodChestOpenSound", kClip, WoodChestOpen},
    {"NotEnoughCoins", kClip, NotEnoughCoins},
    {"SellToy", kClip, SellToy},
    {"CountdownRepeatBox", kClip, CountdownTick},
    {"StartGameClips", 3, StartGame},
    {"StartDoubleGame", 3, StartDoubleGame},
    {"GameSummary", kClip, GameSummary},
    {"LevelComplete", kClip, LevelComplete},
    {"LevelUpSound", kClip, LevelUp},
    {"X15_OfferSound", kClip, BigOffer},
    {"StarChestRewardSound", kClip, StarChestReward},
    {"CoinsWonFromCards", kClip, CoinsWonFromCards},
    {"CardSpinBegin", kClip, CardFlutter},
    {"FWSpinButton", kClip, SpinButton},
    {"SpinWheelStart", kClip, WheelClicks},
    {"SpinWheelAlreadyUnlocked", kClip, AlreadyUnlocked},
    {"SpinWheelNEWUnlocked", kClip, NewUnlocked},
    {"SpinWheelCoins", kClip, WheelCoins},
    {"ShowSpinWheel", kClip, ShowSpinWheel},
    {"HideSpinWheel", kClip, HideSpinWheel},
    {"MascotNormalSounds", 5, MascotChirp},
    {"Glass_Ceramic_Shatter_Clips", 4, GlassShatter},
    {"Soap_Particles_Hard_Surface_Clips", 4, SoapOnHardSurface},
    {"Slime_Fall_Clips", 4, SlimeFall},
    {"Plastic_Fall_Clips", 4, PlasticFall},
    {"Sand_Hit_Sounds", 4, SandHit},
    {"Water_Hit_Sounds", 4, WaterHit},
    {"Grass_Hit_Sounds", 4, GrassHit},
    // The squishes the sound manager's soap sources hold.
    {"SoapSounds", 4, SoapSquish},
    // What each toy's sound setup gives the knife: the blade going in, and moving inside (looped).
    {"Soap_Knife_Enter", kClip, SoapKnifeEnter},
    {"KineticSand_Knife_Enter", kClip, SandKnifeEnter},
    {"Slime_Knife_Enter", kClip, SlimeKnifeEnter},
    {"GlassCeramic_Knife_Enter", kClip, GlassKnifeEnter},
    {"Plastic_Knife_Enter", kClip, PlasticKnifeEnter},
    {"Soap_Knife_Slice", kClip, SoapKnifeSlice, EffectKind::Loop},
    {"KineticSand_Knife_Slice", kClip, SandKnifeSlice, EffectKind::Loop},
    {"Slime_Knife_Slice", kClip, SlimeKnifeSlice, EffectKind::Loop},
    {"GlassCeramic_Knife_Slice", kClip, GlassKnifeSlice, EffectKind::Loop},
    {"Plastic_Knife_Slice", kClip, PlasticKnifeSlice, EffectKind::Loop},
    {"KineticSand_Table_Drag", kClip, SandTableDrag, EffectKind::Loop},
    {"Glass_Ceramic_Hit_Sounds", 4, GlassTableHit},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const EffectRecipe> EffectRecipes() { return kRecipes; }

const EffectRecipe* FindEffect(std::string_view name) {
    // A linear, case-sensitive search for the exact name; a member name such as "BubblePops_3" is
    // not found, only its set.
    auto found = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                              [name](const EffectRecipe& recipe) { return recipe.name == name; });
    // Points into the table itself, so it stays valid for the whole run and must not be freed.
    return found == std::end(kRecipes) ? nullptr : &*found;
}

}  // namespace bw::sounds
