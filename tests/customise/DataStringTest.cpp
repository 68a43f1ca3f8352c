/*
 * Pins the text line that stores one material of a user's toy: name, colour in hex, type number
 * and special index, joined by "@". Writing is compared byte for byte, reading field by field, and
 * a round trip shows that only the rounding of colours to eight bits is lost. A line that cannot
 * be read gives no record and one log line.
 */
#include <gtest/gtest.h>

#include "customise/UserToyMaterialDataString.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

struct WriteCase {
    std::string name;
    glm::vec4 color;
    MaterialType type;
    int special;
    std::string line;
};

TEST(DataString, WritesTheLineByteForByte) {
    // A channel is scaled by 255 and rounded, so 0.5 gives 127.5, then 128, written as 80. The
    // name may contain a space or be empty, and the type is written as its number.
    const WriteCase cases[] = {
        {"Body", {1.0f, 0.5f, 0.0f, 1.0f}, MaterialType::Glitter, -1, "Body@FF8000FF@3@-1"},
        // Out-of-range channels clamp; others round to the nearest byte (63.75 -> 64).
        {"Eyes", {-0.2f, 2.0f, 0.25f, 0.0f}, MaterialType::StockMaterial, 0, "Eyes@00FF4000@0@0"},
        {"Hat Top",
         {10.0f / 255.0f, 171.0f / 255.0f, 205.0f / 255.0f, 0.5f},
         MaterialType::Special,
         -7,
         "Hat Top@0AABCD80@4@-7"},
        {"", {0.0f, 0.0f, 0.0f, 1.0f}, MaterialType::Matte, 12, "@000000FF@2@12"},
    };
    for (const WriteCase& c : cases) {
        EXPECT_EQ(UserToyMaterialDataString::CreateString(c.name, c.color, c.type, c.special), c.line) << c.line;
    }
}

struct ReadCase {
    std::string line;
    std::string name;
    glm::ivec4 bytes;
    MaterialType type;
    int special;
};

TEST(DataString, ReadsLinesIntoRecords) {
    // Hex digits may be in either case. Only exactly eight digits carry an alpha; with six or
    // nine, the first six give the colour and alpha is 255. Fields after the fourth are ignored.
    const ReadCase cases[] = {
        {"Body@FF8000FF@3@-1", "Body", {255, 128, 0, 255}, MaterialType::Glitter, -1},
        {"Body@ff8000@1@2", "Body", {255, 128, 0, 255}, MaterialType::Gloss, 2},     // six digits: opaque
        {"Body@ff800010a@1@2", "Body", {255, 128, 0, 255}, MaterialType::Gloss, 2},  // not eight: opaque
        {"Cone@0a0B0c0D@4@-9@extra@@", "Cone", {10, 11, 12, 13}, MaterialType::Special, -9},
        {"@000000FF@0@0", "", {0, 0, 0, 255}, MaterialType::StockMaterial, 0},
    };
    for (const ReadCase& c : cases) {
        const std::optional<UserToyMaterialData> data = UserToyMaterialDataString::CreateData(c.line);
        ASSERT_TRUE(data) << c.line;
        EXPECT_EQ(data->matName, c.name);
        // The comparison has no tolerance: each channel must be exactly its byte divided by 255.
        EXPECT_EQ(data->color, glm::vec4(c.bytes) / 255.0f) << c.line;
        EXPECT_EQ(data->MatType, c.type);
        EXPECT_EQ(data->SpMatIndex, c.special);
    }
}

TEST(DataString, RoundTripGivesTheEightBitColour) {
    const glm::vec4 color{0.1234f, 0.5f, 0.9999f, 0.33f};
    const std::string line = UserToyMaterialDataString::CreateString("Wheel", color, MaterialType::Matte, 5);
    const std::optional<UserToyMaterialData> data = UserToyMaterialDataString::CreateData(line);
    ASSERT_TRUE(data);
    // Writing the read values again must give the same line, so repeated saving and loading does
    // not let a colour drift.
    EXPECT_EQ(UserToyMaterialDataString::CreateString(data->matName, data->color, data->MatType, data->SpMatIndex),
              line);
    // For example, 0.1234 * 255 is 31.47 and becomes 31, while 0.33 * 255 is 84.15 and becomes 84.
    EXPECT_EQ(data->color, glm::vec4(31, 128, 255, 84) / 255.0f);
}

TEST(DataString, UnreadableLinesAreSkippedWithALogLine) {
    const char* bad[] = {
        "Body@FF8000FF@3",      // three fields
        "Body@FF80@3@-1",       // colour too short
        "Body@FF80ZZFF@3@-1",   // not hex
        "Body@-F8000FF@3@-1",   // a sign is not a digit
        "Body@FF8000FF@x@-1",   // type not a number
        "Body@FF8000FF@7@-1",   // no such type
        "Body@FF8000FF@3@",     // empty index
        "Body@FF8000FF@3@+1",   // a plus sign is not part of the format
        "Body@FF8000FF@3@1.5",  // not an integer
        "",
    };
    for (const char* line : bad) {
        LogCapture log;
        EXPECT_FALSE(UserToyMaterialDataString::CreateData(line)) << line;
        // The log line must quote the rejected text, and there must be exactly one for it.
        EXPECT_EQ(log.Problems("skipping line '" + std::string(line) + "'"), 1) << line;
    }
}

TEST(DataString, AFailedReadLeavesTheRecordAlone) {
    UserToyMaterialData data;
    data.matName = "Keep";
    // The first three fields are readable and only the last is bad, so this fails if any field is
    // stored before all four have been parsed.
    EXPECT_FALSE(data.DataGroup("Body@FF8000FF@3@oops"));
    EXPECT_EQ(data.matName, "Keep");
    EXPECT_EQ(data.SpMatIndex, -1);
}

}  // namespace
}  // namespace bw
