#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameModes.h"

namespace bw {

// One painted toy of the gallery, stored inside UserCreatedData.
class SavedUserToyData {
public:
    int IconIdentifier = 0;  // the icon picture is "<IconIdentifier>.png" in the icons folder
    int ToyIdentifier = 0;   // index of the toy model within its game mode
    GameModes ToyType = GameModes::Soap;
    std::string UserNameGiven;              // upper case, or empty
    std::vector<std::string> MaterialData;  // one painted-material line per slot

    // Keys named and ordered as the fields above; ToyType as its number.
    nlohmann::ordered_json ToJson() const;
    // Missing or unusable values (a ToyType that is no game mode) keep the defaults, logged.
    static SavedUserToyData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace bw
