#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace bw {

// The player's statistics, stored as "StatData.json". Time stamps are TimeDifference stamps ("" = none yet).
class StatData {
public:
    // Coins, experience and the best score never pass kMaxTotal, the level never passes kMaxLevel: sums of
    // them stay far from the end of int.
    static constexpr int kMaxTotal = 1'000'000'000;
    static constexpr int kMaxLevel = 1'000'000;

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
    // Missing or unusable values keep the new-record defaults (logged); totals outside 0..kMaxTotal and a
    // level outside 0..kMaxLevel are brought to the nearest end (logged). Stars are not clamped here.
    static StatData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace bw
