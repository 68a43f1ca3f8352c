#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "customise/MaterialType.h"
#include "customise/UserToyMaterialData.h"

namespace bw {

// Converts between a painted slot and its stored line: name "@" RRGGBBAA "@" type "@" special index.
// The line is part of the saved file format, so it never changes shape.
struct UserToyMaterialDataString {
    // Channels are clamped to [0, 1] and rounded to bytes, halves to even; hex digits upper case.
    static std::string CreateString(std::string_view MaterialName, const glm::vec4& color, MaterialType MatType,
                                    int SpMatIndex);
    // The parsed line, or nothing (with a log line naming the line) when it cannot be read.
    static std::optional<UserToyMaterialData> CreateData(std::string_view Line);
};

}  // namespace bw
