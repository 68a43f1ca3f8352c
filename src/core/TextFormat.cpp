/*
 * Fills the placeholders of a text in one pass from left to right; the integer form converts its
 * number and uses the text form.
 */
#include "core/TextFormat.h"

namespace bw {

std::string TextFormat(std::string_view format, std::string_view value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string out;
    out.reserve(format.size() + value.size());
    size_t pos = 0;
    // The search resumes after the placeholder in `format`, so a "{0}" inside the value is not
    // expanded again.
    for (size_t hit = format.find(kPlaceholder); hit != std::string_view::npos; hit = format.find(kPlaceholder, pos)) {
        out.append(format.substr(pos, hit - pos));
        out.append(value);
        pos = hit + kPlaceholder.size();
    }
    out.append(format.substr(pos));
    return out;
}

std::string TextFormat(std::string_view format, int value) { return TextFormat(format, std::to_string(value)); }

}  // namespace bw
