#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SavedUserToyData.h"

namespace bw {

// The painted toys of the gallery, oldest first, stored as "UserCreatedData.json". Toys are shared so that
// gallery buttons can point at their record; a toy is identified by its object, not its contents.
class UserCreatedData {
public:
    std::vector<std::shared_ptr<SavedUserToyData>> Saved_UserToys;  // never holds null

    // Removes exactly this record object (not others with equal contents); false when it is not listed.
    bool Remove(const SavedUserToyData* toy);

    // {"Saved_UserToys": [each toy's object]}.
    nlohmann::ordered_json ToJson() const;
    // Entries that are not objects are skipped (logged).
    static UserCreatedData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace bw
