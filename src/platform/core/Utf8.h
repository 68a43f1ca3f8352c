#pragma once
#include <string>
#include <string_view>

namespace bw::utf8 {

// Code points of UTF-8 text; a broken sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
// Characters (code points), not bytes.
size_t Length(std::string_view text);
// The first `limit` characters, never half of one.
std::string CutToCharacters(std::string_view text, size_t limit);
// Without the white space (any Unicode space) at either end.
std::string Trim(std::string_view text);
bool IsSpace(char32_t c);
// Upper case by Unicode for the Latin, Greek and Cyrillic letters; other characters are kept.
char32_t UpperCase(char32_t c);
std::string UpperCase(std::string_view text);

}  // namespace bw::utf8
