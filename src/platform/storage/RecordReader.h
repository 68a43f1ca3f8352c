#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bw {

// Reads the fields of a stored record leniently: a missing key leaves the field as it is, a value of the
// wrong type is logged and leaves the field as it is, so one bad value never costs the rest of the record.
class RecordReader {
public:
    // `record` must outlive the reader; `recordName` prefixes the log lines.
    RecordReader(const nlohmann::ordered_json& record, std::string recordName);

    void Read(std::string_view key, int& field) const;
    void Read(std::string_view key, bool& field) const;
    void Read(std::string_view key, std::string& field) const;
    void Read(std::string_view key, std::vector<std::string>& field) const;

    // A stored array of another length is padded with the field's own values or cut, with a log line.
    template <std::size_t N>
    void Read(std::string_view key, std::array<bool, N>& field) const {
        const nlohmann::ordered_json* list = FindArray(key);
        if (list == nullptr) return;
        WarnIfLength(key, list->size(), N);
        for (std::size_t i = 0; i < N && i < list->size(); ++i) ReadElement(key, (*list)[i], i, field[i]);
    }

    // Each stored object of the list becomes `readEntry(object)`; entries that are not objects are skipped.
    template <class T, class ReadEntry>
    void ReadObjects(std::string_view key, std::vector<T>& field, ReadEntry readEntry) const {
        const nlohmann::ordered_json* list = FindArray(key);
        if (list == nullptr) return;
        field.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].is_object()) {
                field.push_back(readEntry((*list)[i]));
            } else {
                WarnElement(key, i, "an object", (*list)[i]);
            }
        }
    }

    // An integer key that also accepts only values in [lo, hi].
    void ReadInRange(std::string_view key, int& field, int lo, int hi) const;

    // A JSON integer that fits an int; nothing for any other value.
    static std::optional<int> AsInt(const nlohmann::ordered_json& value);

private:
    const nlohmann::ordered_json* Find(std::string_view key) const;
    const nlohmann::ordered_json* FindArray(std::string_view key) const;
    void ReadElement(std::string_view key, const nlohmann::ordered_json& value, std::size_t index, bool& element) const;
    void Warn(std::string_view key, const std::string& expected, const nlohmann::ordered_json& value) const;
    void WarnElement(std::string_view key, std::size_t index, const std::string& expected,
                     const nlohmann::ordered_json& value) const;
    void WarnIfLength(std::string_view key, std::size_t stored, std::size_t wanted) const;

    const nlohmann::ordered_json& record_;
    std::string recordName_;
};

}  // namespace bw
