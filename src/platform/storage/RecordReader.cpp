/*
 * Copies values out of a JSON object into fields that already hold their defaults. Each read looks
 * its key up through Find() or FindArray(), checks the type, then either assigns or logs through
 * Warn(). Problems go to the log and not to the caller, so a field's old value is the only
 * fallback. The templates in the header use the same helpers.
 */
#include "platform/storage/RecordReader.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/JsonText.h"

namespace bw {

// The library's is_number_integer() is true for unsigned values too, so those are taken first, at
// their own width. Both branches compare in 64 bits before narrowing: 2147483647 passes and
// 2147483648 gives nothing. A number written as 3.0 is a float and gives nothing either.
std::optional<int> RecordReader::AsInt(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v);
        }
    }
    return std::nullopt;
}

RecordReader::RecordReader(const nlohmann::ordered_json& record, std::string recordName)
    : record_(record), recordName_(std::move(recordName)) {
    // Logged once here; Find() then returns null for every key, so the reads that follow leave
    // their fields alone without a line each.
    if (!record_.is_object()) {
        log::Warning(recordName_ + ": stored value is not an object (" + JsonText::Shown(record_) +
                     "); using defaults");
    }
}

void RecordReader::Read(std::string_view key, int& field) const {
    ReadInRange(key, field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Both ends are included, and a value outside is not clamped: with 0 to 10, a stored 11 leaves the
// field as it was.
void RecordReader::ReadInRange(std::string_view key, int& field, int lo, int hi) const {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    std::optional<int> number = AsInt(*value);
    if (number && *number >= lo && *number <= hi) {
        field = *number;
    } else {
        Warn(key, "an integer from " + std::to_string(lo) + " to " + std::to_string(hi), *value);
    }
}

void RecordReader::Read(std::string_view key, bool& field) const {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    // Numbers do not count as booleans, so a stored 0 or 1 is logged and the field kept.
    if (value->is_boolean()) {
        field = value->get<bool>();
    } else {
        Warn(key, "true or false", *value);
    }
}

void RecordReader::Read(std::string_view key, std::string& field) const {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_string()) {
        field = value->get<std::string>();
    } else {
        Warn(key, "a string", *value);
    }
}

void RecordReader::Read(std::string_view key, std::vector<std::string>& field) const {
    const nlohmann::ordered_json* list = FindArray(key);
    if (list == nullptr) return;
    // Cleared only once a list is known to be there, so a missing key or a wrong type keeps the
    // old contents, while a stored empty list does empty the field.
    field.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Entries that are not strings are skipped and later ones move up: ["a", 5, "b"] becomes
        // "a", "b", with a warning for index 1.
        if ((*list)[i].is_string()) {
            field.push_back((*list)[i].get<std::string>());
        } else {
            WarnElement(key, i, "a string", (*list)[i]);
        }
    }
}

// The pointer leads into the record and is good only while that lives unchanged. A key stored as
// null is found, so it fails the caller's type check and is logged, unlike a missing key.
const nlohmann::ordered_json* RecordReader::Find(std::string_view key) const {
    if (!record_.is_object()) return nullptr;
    auto found = record_.find(key);
    return found == record_.end() ? nullptr : &*found;
}

// Null means either no such key or not a list; the second is logged here, so callers just return.
const nlohmann::ordered_json* RecordReader::FindArray(std::string_view key) const {
    const nlohmann::ordered_json* value = Find(key);
    if (value == nullptr || value->is_array()) return value;
    Warn(key, "a list", *value);
    return nullptr;
}

void RecordReader::ReadElement(std::string_view key, const nlohmann::ordered_json& value, std::size_t index,
                               bool& element) const {
    if (value.is_boolean()) {
        element = value.get<bool>();
    } else {
        WarnElement(key, index, "true or false", value);
    }
}

void RecordReader::Warn(std::string_view key, const std::string& expected, const nlohmann::ordered_json& value) const {
    log::Warning(recordName_ + "." + std::string(key) + " should be " + expected + ", found " + JsonText::Shown(value) +
                 "; keeping the default");
}

void RecordReader::WarnElement(std::string_view key, std::size_t index, const std::string& expected,
                               const nlohmann::ordered_json& value) const {
    // Folds the index into the key, so the log line names for example "flags[2]".
    Warn(std::string(key) + "[" + std::to_string(index) + "]", expected, value);
}

// Only reports; the caller's loop stops at the shorter length. With 3 stored and 5 wanted, entries
// 3 and 4 keep their defaults; with 7 stored, the last two are ignored.
void RecordReader::WarnIfLength(std::string_view key, std::size_t stored, std::size_t wanted) const {
    if (stored == wanted) return;
    log::Warning(recordName_ + "." + std::string(key) + " has " + std::to_string(stored) + " entries, expected " +
                 std::to_string(wanted) + (stored < wanted ? "; the rest keep their defaults" : "; extra ignored"));
}

}  // namespace bw
