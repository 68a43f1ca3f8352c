/*
 * Keeps one in-memory map from key to int, float or string, filled from a JSON file and written
 * back as a whole. The accessors reach it through Values(), which reads the file on the first
 * call. Save() turns the map into one JSON object, and Reload() replaces it with what is on disk.
 * Nothing here locks, so the map relies on its callers staying on one thread.
 */
#include "platform/storage/Preferences.h"

#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonFile.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/RecordReader.h"

namespace bw {
namespace {

constexpr const char* kFileName = "Preferences.json";

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

std::optional<Value> FromJson(const nlohmann::ordered_json& value) {
    // Integers are settled before floats: 3000000000 does not fit an int and is refused rather
    // than turned into a rounded float.
    if (value.is_number_integer()) {
        if (std::optional<int> number = RecordReader::AsInt(value)) return Value(*number);
        return std::nullopt;
    }
    if (value.is_number_float()) return Value(value.get<float>());
    if (value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

Store ReadStore() {
    Store store;
    LoadResult file = JsonFile::Read(DataFolder::Path() / kFileName);
    // A missing or corrupt file leaves `record` null, which has no items, so the store comes back
    // empty.
    for (const auto& [key, value] : file.record.items()) {
        if (std::optional<Value> parsed = FromJson(value)) {
            store.emplace(key, std::move(*parsed));
        } else {
            log::Warning(std::string(kFileName) + ": ignoring \"" + JsonText::Cut(key) +
                         "\" = " + JsonText::Shown(value));
        }
    }
    return store;
}

// An empty optional means not read yet; a store without keys counts as loaded, so a missing file
// is not looked for on every access.
std::optional<Store>& Loaded() {
    static std::optional<Store> store;
    return store;
}

Store& Values() {
    if (!Loaded()) Loaded() = ReadStore();
    return *Loaded();
}

// T must be one of the three types in Value. Nothing is converted: a key stored as the int 1 gives
// GetFloat its default.
template <class T>
T Get(std::string_view key, T defaultValue) {
    Store& store = Values();
    auto found = store.find(key);
    if (found == store.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    log::Warning("Preference \"" + std::string(key) + "\" holds another type; using the default");
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    Store& store = Values();
    auto found = store.find(key);
    if (found == store.end()) {
        store.emplace(std::string(key), std::move(value));
    } else {
        // Replaces the whole variant, so a key may change its type here.
        found->second = std::move(value);
    }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Values().count(key) != 0; }

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Values();
    auto found = store.find(key);
    if (found != store.end()) store.erase(found);
}

bool Preferences::Save() {
    // Starts as an object so that an empty store is written as {}; a null would be refused as "not
    // a JSON object" on the next read.
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (const auto& [key, value] : Values()) {
        // A float is widened to double and narrows back to the same value: 0.1f is written as
        // 0.10000000149011612. The key is captured by initializer because a structured binding
        // cannot be captured by plain name before C++20.
        std::visit([&file, &key = key](const auto& v) { file[key] = v; }, value);
    }
    std::string error = JsonFile::Write(DataFolder::Path() / kFileName, file);
    if (!error.empty()) log::Error("Preferences not saved: " + error);
    return error.empty();
}

void Preferences::Reload() { Loaded() = ReadStore(); }

}  // namespace bw
