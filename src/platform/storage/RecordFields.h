#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/RecordReader.h"

namespace bw {

// A record lists its stored fields once, as `visitFields(record, visit)` calling `visit(key, field)` in file
// order; these write and read a record from that one list.
template <class Record, class VisitFields>
nlohmann::ordered_json WriteFields(const Record& record, VisitFields visitFields) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    visitFields(record, [&json](const char* key, const auto& field) { json[key] = field; });
    return json;
}

// Starts from a constructed record; see RecordReader for what happens to bad values.
template <class Record, class VisitFields>
Record ReadFields(const nlohmann::ordered_json& json, std::string recordName, VisitFields visitFields) {
    Record record;
    RecordReader in(json, std::move(recordName));
    visitFields(record, [&in](const char* key, auto& field) { in.Read(key, field); });
    return record;
}

}  // namespace bw
