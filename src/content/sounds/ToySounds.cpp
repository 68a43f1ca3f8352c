/*
 * Picks the knife and impact clips for a toy's material by turning the game mode into catalogue
 * names and asking the bank for them, which builds those not yet made.
 */
#include "content/sounds/ToySounds.h"

#include <string>

#include "platform/core/Log.h"

namespace bw {
namespace {

struct ToySoundNames {
    const char* material;
    const char* platformHitSet;
};

ToySoundNames NamesOf(GameModes mode) {
    switch (mode) {
        case GameModes::Soap:
            return {"Soap", "Soap_Particles_Hard_Surface_Clips"};
        case GameModes::KineticSand:
            return {"KineticSand", "Sand_Hit_Sounds"};
        case GameModes::Slime:
            return {"Slime", "Slime_Fall_Clips"};
        case GameModes::GlassCeramic:
            return {"GlassCeramic", "Glass_Ceramic_Hit_Sounds"};
        case GameModes::Plastic:
            return {"Plastic", "Plastic_Fall_Clips"};
    }
    // Reached only by a value outside the listed modes. The call below ends at once, as soap has
    // its own case.
    log::Warning("No toy sounds for game mode " + std::to_string(static_cast<int>(mode)) + "; using soap's");
    return NamesOf(GameModes::Soap);
}

}  // namespace

ToySounds ToySoundsFor(SoundBank& bank, GameModes mode) {
    ToySoundNames names = NamesOf(mode);
    std::string material = names.material;
    ToySounds sounds;
    sounds.enter = bank.Clip(material + "_Knife_Enter");
    sounds.slice = bank.Clip(material + "_Knife_Slice");
    // Added before the set so that it takes index 0: kinetic sand ends up with five hits, the
    // other modes with four.
    if (mode == GameModes::KineticSand) sounds.platformHits.push_back(bank.Clip("KineticSand_Table_Drag"));
    for (AudioClipPtr& hit : bank.Set(names.platformHitSet)) sounds.platformHits.push_back(std::move(hit));
    return sounds;
}

}  // namespace bw
