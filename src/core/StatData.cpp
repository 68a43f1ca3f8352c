/*
 * Stores and restores the player's statistics through one field list. Reading has two steps: the
 * fields are filled first, then the totals and the level are forced into their limits, so code
 * that adds to them starts from bounded numbers. Writing applies no limits.
 */
#include "core/StatData.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/RecordFields.h"

namespace bw {
namespace {

// The one list of stored keys, in file order, shared by writing and reading.
constexpr auto kFields = [](auto& data, auto&& visit) {
    // These texts are the keys in existing save files; a renamed key is no longer found there and
    // its field falls back to the default.
    visit("PLAYERNAME", data.PLAYERNAME);
    visit("SET_NAME", data.SET_NAME);
    visit("COINS", data.COINS);
    visit("LEVEL", data.LEVEL);
    visit("EXP", data.EXP);
    visit("BESTSCORE", data.BESTSCORE);
    visit("CURRENTSTARS", data.CURRENTSTARS);
    visit("DAILY_NO_OF_CHALLENGES", data.DAILY_NO_OF_CHALLENGES);
    visit("DAILY_WATCHED_ADS", data.DAILY_WATCHED_ADS);
    visit("DAILYTASKSFINISHED", data.DAILYTASKSFINISHED);
    visit("TASKS_REWARDED", data.TASKS_REWARDED);
    visit("WATCHED_ADS_REWARDED", data.WATCHED_ADS_REWARDED);
    visit("DAILY_PLAYING_CARDS_DONE", data.DAILY_PLAYING_CARDS_DONE);
    visit("DAILY_SPIN_WHEEL_DONE", data.DAILY_SPIN_WHEEL_DONE);
    visit("LAST_TIMESTAMP_CARDS", data.LAST_TIMESTAMP_CARDS);
    visit("LAST_TIMESTAMP_WHEEL", data.LAST_TIMESTAMP_WHEEL);
    visit("SHARED_TO_FRIENDS_DONE", data.SHARED_TO_FRIENDS_DONE);
};

// Changes and logs only a value outside 0..most: with most 1000000, a level of 2000000 becomes
// 1000000 and -5 becomes 0.
void Clamp(int& field, int most, const char* key) {
    const int clamped = std::clamp(field, 0, most);
    if (clamped == field) return;
    log::Warning("StatData." + std::string(key) + " " + std::to_string(field) + " is outside 0.." +
                 std::to_string(most) + "; using " + std::to_string(clamped));
    field = clamped;
}

}  // namespace

nlohmann::ordered_json StatData::ToJson() const { return WriteFields(*this, kFields); }

StatData StatData::FromJson(const nlohmann::ordered_json& json) {
    StatData data = ReadFields<StatData>(json, "StatData", kFields);
    // Clamping must follow ReadFields, which supplies the numbers from the file.
    Clamp(data.COINS, kMaxTotal, "COINS");
    Clamp(data.EXP, kMaxTotal, "EXP");
    Clamp(data.BESTSCORE, kMaxTotal, "BESTSCORE");
    Clamp(data.LEVEL, kMaxLevel, "LEVEL");
    return data;
}

}  // namespace bw
