/*
 * Converts between UTF-8 bytes and code points and builds text operations on top. Trim and the
 * string form of UpperCase decode, work on code points and encode again, so broken bytes in their
 * input come out as U+FFFD. Length and CutToCharacters stay on the bytes and count those that are
 * not continuation bytes.
 */
#include "platform/core/Utf8.h"

#include <algorithm>

namespace bw::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the length from the high bits of the first byte. 0 means the byte cannot start a sequence:
// a continuation byte (0x80 to 0xBF) or 0xF8 and above.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool Odd(char32_t c) { return (c & 1u) != 0; }

// Latin-1 and Latin Extended-A: most capitals are one below or 0x20 below their small letter.
char32_t UpperLatin(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == 0x00B5) return 0x039C;  // micro sign: Greek capital mu
    // 0x00F7 is the division sign, which sits among the small letters but has no capital.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
    if (c == 0x00FF) return 0x0178;
    // Has to come before the parity rule below: 0x0131 is odd and would otherwise become 0x0130.
    if (c == 0x0131) return U'I';  // dotless i
    if (c == 0x017F) return U'S';  // long s
    // Capitals and small letters alternate here, but which of them is odd changes between ranges:
    // 0x0101 goes to 0x0100, while 0x013A goes to 0x0139.
    const bool oddSmall = (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
    const bool evenSmall = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    if ((oddSmall && Odd(c)) || (evenSmall && !Odd(c))) return c - 1;
    return c;
}

char32_t UpperGreek(char32_t c) {
    switch (c) {
        case 0x03AC:
            return 0x0386;
        case 0x03AD:
            return 0x0388;
        case 0x03AE:
            return 0x0389;
        case 0x03AF:
            return 0x038A;
        case 0x03C2:
            return 0x03A3;  // final sigma
        case 0x03CC:
            return 0x038C;
        case 0x03CD:
            return 0x038E;
        case 0x03CE:
            return 0x038F;
        default:
            break;
    }
    // Final sigma must be handled before this: 0x03C2 - 0x20 is 0x03A2, which is not a letter.
    if (c >= 0x03B1 && c <= 0x03CB) return c - 0x20;
    if (c >= 0x03D8 && c <= 0x03EF && Odd(c)) return c - 1;
    return c;
}

char32_t UpperCyrillic(char32_t c) {
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    if (c == 0x04CF) return 0x04C0;
    const bool oddSmall = (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F);
    // In this run the small letter is the even one, so 0x04C2 goes to 0x04C1.
    const bool evenSmall = c >= 0x04C1 && c <= 0x04CE;
    if ((oddSmall && Odd(c)) || (evenSmall && !Odd(c))) return c - 1;
    return c;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For C3 A9, 0xC3 gives 3, and 3 << 6 | 0x29 is 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            valid = valid && (cont >> 6) == 0x2;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(valid ? c : kReplacement);
        // After a broken sequence only one byte is skipped, so the bytes behind it are read
        // afresh: C3 41 gives U+FFFD and then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

size_t Length(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::string CutToCharacters(std::string_view text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Cuts at the first byte of the character after the last one kept. With C3 A9 61 and limit
        // 1, that is index 2, so both bytes of the first character stay.
        if (!IsContinuation(text[i]) && count++ == limit) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

bool IsSpace(char32_t c) {
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Trim(std::string_view text) {
    const std::u32string codePoints = Decode(text);
    const auto first = std::find_if_not(codePoints.begin(), codePoints.end(), IsSpace);
    const auto last = std::find_if_not(codePoints.rbegin(), codePoints.rend(), IsSpace).base();
    // For text of nothing but spaces, first is at the end and last at the beginning, so the test
    // fails before first is dereferenced.
    return first < last ? Encode(std::u32string_view(&*first, static_cast<size_t>(last - first))) : std::string();
}

char32_t UpperCase(char32_t c) {
    if (c < 0x0250) return UpperLatin(c);
    if (c >= 0x0370 && c < 0x0400) return UpperGreek(c);
    if (c >= 0x0400 && c < 0x0530) return UpperCyrillic(c);
    return c;
}

std::string UpperCase(std::string_view text) {
    std::u32string codePoints = Decode(text);
    std::transform(codePoints.begin(), codePoints.end(), codePoints.begin(), [](char32_t c) { return UpperCase(c); });
    return Encode(codePoints);
}

}  // namespace bw::utf8
