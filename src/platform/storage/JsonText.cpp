#include "platform/storage/JsonText.h"

namespace bw {
namespace {

// True when the text's arrays and objects nest deeper than `limit`. Exact for valid JSON, which is all
// the parser accepts afterwards; brackets inside strings do not count.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, std::string& error) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

std::string JsonText::Shown(const nlohmann::ordered_json& value) {
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " keys";
    if (value.is_string()) {
        // A cut may split a character: the dump replaces what is no longer UTF-8.
        return nlohmann::ordered_json(Cut(value.get_ref<const std::string&>()))
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return Cut(value.dump());
}

std::string JsonText::Cut(std::string_view text) {
    if (text.size() <= kShownChars) return std::string(text);
    return std::string(text.substr(0, kShownChars)) + "...";
}

}  // namespace bw
