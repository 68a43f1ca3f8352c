/*
 * Writes a painted slot as a text line and reads it back through UserToyMaterialData::DataGroup.
 * Both directions use the same separator constant, so they must change together.
 */
#include "customise/UserToyMaterialDataString.h"

#include <cstdio>

#include "core/StringConstants.h"
#include "customise/ColorBytes.h"
#include "platform/core/Log.h"

namespace bw {

// Name "Body", colour (1, 0.5, 0, 1), type 3 and index -1 give "Body@FF8000FF@3@-1". The name must
// not contain the separator, or the reader would take part of it as the colour.
std::string UserToyMaterialDataString::CreateString(std::string_view MaterialName, const glm::vec4& color,
                                                    MaterialType MatType, int SpMatIndex) {
    const glm::u8vec4 bytes = ColorToBytes(color);
    // Eight hex digits and the closing zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
    const std::string at = StringConstants::AtTheRateStr;
    return std::string(MaterialName) + at + hex + at + std::to_string(static_cast<int>(MatType)) + at +
           std::to_string(SpMatIndex);
}

std::optional<UserToyMaterialData> UserToyMaterialDataString::CreateData(std::string_view Line) {
    UserToyMaterialData data;
    std::string why;
    if (!data.DataGroup(Line, &why)) {
        log::Warning("Painted toy: skipping line '" + std::string(Line) + "': " + why);
        return std::nullopt;
    }
    return data;
}

}  // namespace bw
