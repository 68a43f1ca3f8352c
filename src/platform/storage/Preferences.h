#pragma once
#include <string>
#include <string_view>

namespace bw {

// The player's settings by key, kept in "Preferences.json" of the data folder. Changes stay in memory until
// Save(). Loaded on first use; a broken file is moved aside and the defaults apply. Main thread only.
class Preferences {
public:
    // The stored value, or `defaultValue` when the key is missing or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Presence only; the stored value does not matter.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Writes every value to disk crash-safely; false (and a log line) when that failed.
    static bool Save();
    // Drops unsaved changes and reads the file of the current data folder again.
    static void Reload();
};

}  // namespace bw
