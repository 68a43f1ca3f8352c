/*
 * Checks decoding of UTF-8 into code points, encoding back, and counting and cutting by character.
 * Broken input never fails; it yields U+FFFD in place of the bad part.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"

namespace bw {
namespace {

TEST(Utf8Test, DecodesAndReplacesBrokenSequences) {
    const struct {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},  // two-byte
        {"\xE2\x82\xAC", U"\u20AC"},              // three-byte euro
        {"\xF0\x9F\x98\x80", U"\U0001F600"},      // four-byte
        {"a\xFFz", U"a\uFFFDz"},                  // invalid lead byte
        {"\xC3", U"\uFFFD"},                      // truncated
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},       // bad continuation
    };
    // In the last case only the broken lead byte is replaced. Decoding resumes at the next byte,
    // so the "(" survives.
    for (const auto& c : cases) EXPECT_EQ(utf8::Decode(c.in), c.out) << c.in;
}

TEST(Utf8Test, EncodesWhatItDecodesAndCountsCharactersNotBytes) {
    for (const char* text : {"abc", "Zo\u00EB", "\u20AC5", "\u65E5\u672C", "\U0001F600!"}) {
        EXPECT_EQ(utf8::Encode(utf8::Decode(text)), text);
    }
    // Ten bytes, but three characters.
    EXPECT_EQ(utf8::Length("\u65E5\u672C\U0001F600"), 3u);
    EXPECT_EQ(utf8::CutToCharacters("Zo\u00EB\U0001F600x", 4), "Zo\u00EB\U0001F600");
    // A limit beyond the end returns the whole text.
    EXPECT_EQ(utf8::CutToCharacters("ab", 5), "ab");
}

}  // namespace
}  // namespace bw
