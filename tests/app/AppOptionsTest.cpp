/*
 * Checks that bad option values and unreadable script files are refused with a message that
 * explains why. Each test runs a table of cases through the parser or the loader and looks for
 * fragments of the message, so a row may name just the part that matters. The script test needs a
 * POSIX system, for named pipes and /dev/zero.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ScriptRunner.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

ParsedOptions Parse(const std::string& flag, const std::string& value) { return ParseAppOptions({flag, value}); }

TEST(AppOptions, NumbersThatNeverEndARunAreRefusedWithWhatIsExpected) {
    // The values inf, nan and 1e308 are valid doubles, so the limits have to stop them, not the
    // number syntax. As nan compares false with both limits, it needs a row of its own. The
    // largest values, 604800 and 4294967295, are still accepted.
    const struct {
        const char* flag;
        const char* value;
        const char* expected;  // in the message; empty when the value is accepted
    } cases[] = {
        {"--seconds", "inf", "a number of seconds from 0 to 604800"},
        {"--seconds", "1e308", "a number of seconds from 0 to 604800"},
        {"--seconds", "nan", "a number of seconds"},
        {"--seconds", "-1", "a number of seconds"},
        {"--seconds", "604800", ""},
        {"--fixed-dt", "1e-30", "a step in seconds from 0.0001 to 0.25"},
        {"--fixed-dt", "inf", "a step in seconds"},
        {"--fixed-dt", "0.0069", ""},
        {"--frames", "12x", "a whole number of frames"},
        {"--seed", "-1", "a whole number from 0 to 4294967295"},
        {"--seed", "4294967295", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.value);
        const ParsedOptions parsed = Parse(c.flag, c.value);
        if (*c.expected == '\0') {
            EXPECT_EQ(parsed.error, "");
        } else {
            EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
            EXPECT_NE(parsed.error.find(c.value), std::string::npos) << parsed.error;
        }
    }
    EXPECT_EQ(ParseAppOptions({"--seed", "42"}).options.seed, 42u);
    // Without the flag the seed stays unset, which differs from a seed of 0.
    EXPECT_FALSE(ParseAppOptions({}).options.seed);
    EXPECT_EQ(ParseAppOptions({"--seconds"}).error, "--seconds needs a value: a number of seconds from 0 to 604800");
}

TEST(AppOptions, AScriptIsReadOnlyFromARegularFileOfSensibleSize) {
    TempDataFolder folder;
    // Opening a named pipe for reading normally blocks until a writer comes, so a loader that
    // opened it before checking the file type would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0644), 0);
    // This makes 2,097,152 bytes in a regular file, so that size is the reason for the refusal.
    folder.Write("huge.txt", std::string(2u << 20, '#'));
    const struct {
        std::string file;
        const char* why;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {(folder / "pipe.txt").string(), "not a regular file"},
        {(folder / "huge.txt").string(), "larger than"},
        {(folder / "none.txt").string(), "cannot open"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::Load(c.file, error)) << c.file;
        EXPECT_NE(error.find("cannot read script \"" + c.file + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace bw
