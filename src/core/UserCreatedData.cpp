/*
 * Converts the gallery list to and from JSON, leaving each toy's own fields to SavedUserToyData,
 * and removes toys by identity. List order is kept throughout.
 */
#include "core/UserCreatedData.h"

#include <algorithm>

#include "platform/storage/RecordReader.h"

namespace bw {

bool UserCreatedData::Remove(const SavedUserToyData* toy) {
    // Compares addresses, so null matches nothing.
    auto found = std::find_if(Saved_UserToys.begin(), Saved_UserToys.end(),
                              [toy](const auto& saved) { return saved.get() == toy; });
    if (found == Saved_UserToys.end()) return false;
    // Drops only the list's share; the toy lives on while another shared pointer holds it.
    Saved_UserToys.erase(found);
    return true;
}

nlohmann::ordered_json UserCreatedData::ToJson() const {
    nlohmann::ordered_json toys = nlohmann::ordered_json::array();
    // Dereferences unchecked, relying on the list holding no null.
    for (const auto& toy : Saved_UserToys) toys.push_back(toy->ToJson());
    return {{"Saved_UserToys", std::move(toys)}};
}

UserCreatedData UserCreatedData::FromJson(const nlohmann::ordered_json& json) {
    UserCreatedData data;
    RecordReader in(json, "UserCreatedData");
    in.ReadObjects("Saved_UserToys", data.Saved_UserToys, [](const nlohmann::ordered_json& entry) {
        return std::make_shared<SavedUserToyData>(SavedUserToyData::FromJson(entry));
    });
    return data;
}

}  // namespace bw
