/*
 * Reads one stored line of a painted toy into a record of name, colour, material type and special
 * index. DataGroup splits the line, then checks the fields in order and stops at the first bad one
 * with a reason. The small readers return nothing on bad input, so no exception or default value
 * stands for a failed number.
 */
#include "customise/UserToyMaterialData.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/StringConstants.h"

namespace bw {
namespace {

// Fields beyond the fourth are ignored, not refused.
constexpr size_t kMinFields = 4;
constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

// A plain split at every separator; empty pieces count.
std::vector<std::string_view> SplitFields(std::string_view line) {
    const char separator = StringConstants::AtTheRateStr[0];
    // The pieces are views into the line, so they are valid only as long as its text is.
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t at = line.find(separator); at != std::string_view::npos; at = line.find(separator, start)) {
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    // What follows the last separator is added even when empty, so the result has at least one
    // field and "a@@b" gives "a", "" and "b".
    fields.push_back(line.substr(start));
    return fields;
}

// The whole text as a number of the given base, or nothing.
std::optional<int> ReadInt(std::string_view text, int base) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, base);
    // Refuses trailing characters such as the x in "12x", as well as numbers too large for an int.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> ReadHexByte(std::string_view field, size_t offset) {
    const std::string_view digits = field.substr(offset, 2);
    if (digits.size() == 2 && digits[0] == '-') return std::nullopt;  // from_chars would take a sign
    return ReadInt(digits, 16);
}

// RRGGBB with an optional AA, which counts only when the field is exactly eight digits long.
std::optional<glm::vec4> ReadColor(std::string_view field) {
    // With at least six characters, each offset used below lies inside the field. "FF8000" gives
    // 1, 128 / 255 and 0, with alpha left at 1; a field of seven, or of nine or more, is read by
    // its first six.
    if (field.size() < kRgbDigits) return std::nullopt;
    glm::vec4 color{1.0f};
    const int channels = field.size() == kRgbaDigits ? 4 : 3;
    for (int c = 0; c < channels; ++c) {
        const std::optional<int> byte = ReadHexByte(field, static_cast<size_t>(c) * 2);
        if (!byte) return std::nullopt;
        color[c] = static_cast<float>(*byte) / 255.0f;
    }
    return color;
}

bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

}  // namespace

bool UserToyMaterialData::DataGroup(std::string_view Line, std::string* why) {
    const std::vector<std::string_view> fields = SplitFields(Line);
    if (fields.size() < kMinFields) return Fail(why, "fewer than four fields");
    const std::optional<glm::vec4> parsedColor = ReadColor(fields[1]);
    if (!parsedColor) return Fail(why, "colour '" + std::string(fields[1]) + "' is not six or eight hex digits");
    const std::optional<int> type = ReadInt(fields[2], 10);
    // The range is checked before the cast below, so MatType holds only known values.
    if (!type || *type < 0 || *type >= kMaterialTypeCount) {
        return Fail(why, "material type '" + std::string(fields[2]) + "' is not 0 to 4");
    }
    const std::optional<int> special = ReadInt(fields[3], 10);
    if (!special) return Fail(why, "special index '" + std::string(fields[3]) + "' is not a number");
    // The members are written only after every field has been read, which is what leaves the
    // record unchanged on failure.
    matName = std::string(fields[0]);
    color = *parsedColor;
    MatType = static_cast<MaterialType>(*type);
    SpMatIndex = *special;
    return true;
}

}  // namespace bw
