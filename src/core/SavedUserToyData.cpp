/*
 * Converts one painted toy to and from JSON. Reading starts from a default toy and overwrites it
 * value by value; the key texts are repeated in both methods and must be changed together.
 */
#include "core/SavedUserToyData.h"

#include "platform/storage/RecordReader.h"

namespace bw {

nlohmann::ordered_json SavedUserToyData::ToJson() const {
    return {
        {"IconIdentifier", IconIdentifier}, {"ToyIdentifier", ToyIdentifier}, {"ToyType", static_cast<int>(ToyType)},
        {"UserNameGiven", UserNameGiven},   {"MaterialData", MaterialData},
    };
}

SavedUserToyData SavedUserToyData::FromJson(const nlohmann::ordered_json& json) {
    SavedUserToyData toy;
    RecordReader in(json, "SavedUserToyData");
    in.Read("IconIdentifier", toy.IconIdentifier);
    in.Read("ToyIdentifier", toy.ToyIdentifier);
    // The enum passes through an int seeded with the default, so a rejected number leaves that
    // default to be cast back.
    int type = static_cast<int>(toy.ToyType);
    in.ReadInRange("ToyType", type, 0, kGameModeCount - 1);
    toy.ToyType = static_cast<GameModes>(type);
    in.Read("UserNameGiven", toy.UserNameGiven);
    in.Read("MaterialData", toy.MaterialData);
    return toy;
}

}  // namespace bw
