/*
 * Checks how a mail address and subject become a mailto URL, and how the composer hands that URL
 * to an opener. The opener is a fake that records URLs and returns a preset result, so no mail
 * program is started. The encoding is tested first by itself, then as part of the URL, then
 * through the composer.
 */
#include <gtest/gtest.h>

#include "platform/services/LocalEmailComposer.h"
#include "platform/services/MailtoUrl.h"
#include "platform/services/NullUrlOpener.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Encoding works on UTF-8 bytes, not characters: "ü" is two bytes and becomes %C3%BC. A space
// becomes %20, and a literal plus becomes %2B.
TEST(MailtoUrl, PercentEncodesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"Hello World", "Hello%20World"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"100% + more", "100%25%20%2B%20more"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Grüße", "Gr%C3%BC%C3%9Fe"},
        {"line\nbreak", "line%0Abreak"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

// The address keeps "@" and "+" but has "?" encoded, since a bare one would start the query part.
// An empty subject leaves out the query altogether.
TEST(MailtoUrl, BuildsTheAddressAndTheEncodedSubject) {
    EXPECT_EQ(MailtoUrl("help@brindlewick.example", "Feedback: v0.1 & more?"),
              "mailto:help@brindlewick.example?subject=Feedback%3A%20v0.1%20%26%20more%3F");
    EXPECT_EQ(MailtoUrl("first+tag@example.org", ""), "mailto:first+tag@example.org");
    EXPECT_EQ(MailtoUrl("odd?address@example.org", "x"), "mailto:odd%3Faddress@example.org?subject=x");
}

TEST(LocalEmailComposer, OpensTheMailtoUrlAndPassesFailureBack) {
    LogCapture logs;
    NullUrlOpener opener;
    LocalEmailComposer composer(opener);
    EXPECT_TRUE(composer.Compose("help@example.org", "My name"));
    opener.result = false;
    EXPECT_FALSE(composer.Compose("help@example.org", "Again"));
    EXPECT_FALSE(composer.Compose("", "No address"));
    // Only two URLs for three calls: a failing opener is still asked, but an empty address is
    // refused with a log line before the opener is reached.
    EXPECT_EQ(opener.urls, (std::vector<std::string>{"mailto:help@example.org?subject=My%20name",
                                                     "mailto:help@example.org?subject=Again"}));
    EXPECT_EQ(logs.Problems("address"), 1);
}

}  // namespace
}  // namespace bw
