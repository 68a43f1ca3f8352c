/*
 * Exercises the key and value store behind the static Preferences calls. Setters change values in
 * memory, Save writes them all to Preferences.json, and Reload throws the memory away and reads
 * that file again. Tests therefore either go through Save and Reload, or write the file by hand
 * and call Reload before reading values. Bad entries and failures show as defaults, a false result
 * or a log line.
 */
#include <gtest/gtest.h>

#include "platform/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    TempDataFolder folder;
    // Declared after the folder, so capturing starts once the folder exists and ends before it is
    // removed.
    LogCapture logs;
};

TEST_F(PreferencesTest, ValuesSurviveAReloadOnlyAfterSave) {
    Preferences::SetInt("Sounds", 0);
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("Sounds"));

    Preferences::SetInt("Sounds", 0);
    Preferences::SetInt("Graphics_LowerResolutionFactor", -3);
    Preferences::SetFloat("Volume", 0.25f);
    Preferences::SetString("Name", "ANNA");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("Sounds", 1);  // unsaved change, dropped by the reload
    Preferences::Reload();

    // The defaults here differ from the stored values, so a lost entry cannot pass for a kept one.
    EXPECT_EQ(Preferences::GetInt("Sounds", 1), 0);
    EXPECT_EQ(Preferences::GetInt("Graphics_LowerResolutionFactor", 2), -3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("Name"), "ANNA");
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Preferences.json"});
}

TEST_F(PreferencesTest, PresenceIsIndependentOfTheValue) {
    EXPECT_EQ(Preferences::GetInt("CutGuideLine", 1), 1);
    Preferences::SetInt("Graphics_No_HBAO", 0);
    EXPECT_TRUE(Preferences::HasKey("Graphics_No_HBAO"));
    // A stored 0 wins over the default 7; zero does not count as unset.
    EXPECT_EQ(Preferences::GetInt("Graphics_No_HBAO", 7), 0);

    Preferences::DeleteKey("Graphics_No_HBAO");
    // Deleting a key that was never set is allowed and does nothing.
    Preferences::DeleteKey("NeverSet");
    EXPECT_FALSE(Preferences::HasKey("Graphics_No_HBAO"));
    EXPECT_EQ(Preferences::GetInt("Graphics_No_HBAO", 7), 7);
}

TEST_F(PreferencesTest, ValueOfAnotherTypeGivesTheDefault) {
    Preferences::SetString("Tips", "yes");
    EXPECT_EQ(Preferences::GetInt("Tips", 1), 1);
    EXPECT_EQ(logs.Problems("Tips"), 1);
}

TEST_F(PreferencesTest, UnusableEntriesAreSkippedAndTheRestKept) {
    // Vibrations is a bool, which is not an accepted type, and the number for Tips exceeds the
    // largest 32-bit int, 2147483647. It must be dropped, since a truncated value would look like
    // a real setting.
    folder.Write("Preferences.json", R"({"Music": 0, "Vibrations": true, "Tips": 99999999999, "Name": "B"})");
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("Music", 1), 0);
    EXPECT_EQ(Preferences::GetString("Name"), "B");
    EXPECT_FALSE(Preferences::HasKey("Vibrations"));
    EXPECT_FALSE(Preferences::HasKey("Tips"));
    EXPECT_EQ(logs.Problems("Vibrations"), 1);
    EXPECT_EQ(logs.Problems("Tips"), 1);
}

TEST_F(PreferencesTest, BrokenFileIsKeptAsideAndDefaultsApply) {
    folder.Write("Preferences.json", "{\"Sounds\": 0,");
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("Sounds", 1), 1);
    std::vector<std::string> files = folder.Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].starts_with("Preferences.json.corrupt-")) << files[0];
    EXPECT_EQ(folder.Read(files[0]), "{\"Sounds\": 0,");
    // The log line has to give the full name of the set-aside file, suffix included, so that it
    // can be found.
    EXPECT_EQ(logs.Problems(files[0]), 1);

    // The store stays usable after a broken file: the next save creates a new Preferences.json
    // that reads back normally.
    Preferences::SetInt("Sounds", 0);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Sounds", 1), 0);
}

TEST_F(PreferencesTest, FailedSaveIsReported) {
    // A directory under the file's name cannot be replaced by a file, which makes the save fail
    // without touching permissions.
    std::filesystem::create_directory(folder / "Preferences.json");
    Preferences::SetInt("Sounds", 0);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(logs.Problems("Preferences not saved"), 1);
}

}  // namespace
}  // namespace bw
