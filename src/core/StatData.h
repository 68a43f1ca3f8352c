#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace bw {

// The player's statistics, stored as "StatData.json". Time stamps are TimeDifference stamps ("" = none yet).
class StatData {
public:
    std::string PLAYERNAME = "PLAYER";
    bool SET_NAME = false;
    int COINS = 100;
    int LEVEL = 0;
    int EXP = 0;
    int BESTSCORE = 0;
    int CURRENTSTARS = 0;
    int DAILY_NO_OF_CHALLENGES = 0;
    int DAILY_WATCHED_ADS = 0;
    std::array<bool, 3> DAILYTASKSFINISHED{};
    std::array<bool, 3> TASKS_REWARDED{};
    bool WATCHED_ADS_REWARDED = false;
    bool DAILY_PLAYING_CARDS_DONE = false;
    bool DAILY_SPIN_WHEEL_DONE = false;
    std::string LAST_TIMESTAMP_CARDS;
    std::string LAST_TIMESTAMP_WHEEL;
    bool SHARED_TO_FRIENDS_DONE = false;

    // Keys named and ordered as the fields above.
    nlohmann::ordered_json ToJson() const;
    // Missing or unusable values keep the new-record defaults (logged); values are not clamped here.
    static StatData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace bw
