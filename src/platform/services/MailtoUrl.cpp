/*
 * Builds a mailto link by percent-encoding the address and the subject separately and joining the
 * results with literal separators.
 */
#include "platform/services/MailtoUrl.h"

namespace bw {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
            out += c;
            continue;
        }
        // Going through unsigned char keeps the table index in 0..15 where char is signed: byte
        // 0xC3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

std::string MailtoUrl(std::string_view address, std::string_view subject) {
    // "@" and "+" stay literal in the address only; in a subject "+" becomes %2B.
    std::string url = "mailto:" + PercentEncode(address, "@+");
    if (!subject.empty()) url += "?subject=" + PercentEncode(subject);
    return url;
}

}  // namespace bw
