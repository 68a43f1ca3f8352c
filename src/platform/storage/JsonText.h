#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bw {

// JSON text from outside the program (records, preferences), read and shown without trusting it.
class JsonText {
public:
    // Deeper than any record nests; a deeper text is refused before the parser or a copy recurses into it.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kShownChars = 60;

    // The parsed value, or nothing with `error` saying why (not JSON, or nested deeper than kMaxDepth).
    [[nodiscard]] static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string& error);

    // A short description for a log line, never longer than about kShownChars: a number, true or false or
    // a string as written (cut), a list or an object by its size alone. Never walks into the value.
    static std::string Shown(const nlohmann::ordered_json& value);
    // `text` cut to kShownChars, with "..." when it was longer.
    static std::string Cut(std::string_view text);
};

}  // namespace bw
