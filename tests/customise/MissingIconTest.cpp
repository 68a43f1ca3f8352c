#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "core/GameController.h"
#include "core/UserCreatedData.h"
#include "customise/GalleryManager.h"
#include "customise/UserToyButton.h"
#include "platform/core/Engine.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RawImage.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

struct PictureDifference {
    double outlineShare = 0.0;  // of the pixels, covered in one picture and not in the other
    double meanColour = 0.0;    // mean difference of a colour channel where both are covered, of 255
};

PictureDifference Compare(const Texture& a, const Texture& b) {
    constexpr uint8_t kCovered = 128;
    size_t outline = 0, both = 0;
    double colour = 0.0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        const bool inA = a.pixels[i + 3] >= kCovered, inB = b.pixels[i + 3] >= kCovered;
        if (inA != inB) ++outline;
        if (!inA || !inB) continue;
        ++both;
        for (size_t c = 0; c < 3; ++c) colour += std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]});
    }
    const double pixels = static_cast<double>(a.pixels.size() / 4);
    return {static_cast<double>(outline) / pixels, both ? colour / (3.0 * static_cast<double>(both)) : 255.0};
}

// A saved toy must never be missing from the gallery for want of its picture, however the picture was lost.
class MissingIconTest : public GameFixture {
protected:
    std::filesystem::path Icon(int id) const { return folder / ("Icons/" + std::to_string(id) + ".png"); }
    GalleryManager& gallery() const { return *Object("GALLERY").GetComponent<GalleryManager>(); }
    // The gallery's cell of the toy with this icon, or null.
    const UserToyButton* CellOf(int id) const {
        for (const Ref<UserToyButton>& cell : gallery().UserToyButtons) {
            if (cell && cell->HasToy && cell->IconIdentifier == id) return cell.Get();
        }
        return nullptr;
    }
    // Paints and plays one level as a player would, then leaves the game.
    void PlayOneLevel() {
        StartAndLoad();
        auto* bot = app->engine().scene().CreateObject("Autoplay")->AddComponent<AutoplayBot>();
        bot->Configure(*app, {GameModes::Plastic}, 1);
        for (double t = 0.0; t < AutoplayBot::kLevelSecondsLimit && !bot->Done(); t += 1.0) Advance(1.0);
        ASSERT_TRUE(bot->AllFinished());
        FlushSaves();
        app.reset();
    }
    // Plays on until the toy's picture is on disk: the photo waits for the saved table, sky and reflection,
    // and the picture is written by a thread, which takes its own time however fast the game's frames run.
    void AdvanceUntilIcon(int id) {
        for (int step = 0; step < 200 && !std::filesystem::exists(Icon(id)); ++step) {
            Advance(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Advance(0.5);  // the gallery lists the folder
    }
    int SavedToy() const {
        const Json toys = ReadRecord("UserCreatedData.json")["Saved_UserToys"];
        EXPECT_EQ(toys.size(), 1u);
        return toys.empty() ? 0 : toys[0]["IconIdentifier"].get<int>();
    }
};

TEST_F(MissingIconTest, AToyWhoseIconWasLostIsPhotographedAgainAtTheNextStart) {
    PlayOneLevel();
    const int id = SavedToy();
    const TexturePtr painted = LoadPng(Icon(id).string());
    ASSERT_TRUE(painted);
    std::filesystem::remove(Icon(id));
    // What a kill in the middle of writing leaves, cleaned away at the start.
    folder.Write("Icons/" + std::to_string(id) + ".png.tmp", "half a picture");
    folder.Write("StatData.json.tmp", "{\"COINS\":");

    StartAndLoad();
    AdvanceUntilIcon(id);

    const TexturePtr retaken = LoadPng(Icon(id).string());
    ASSERT_TRUE(retaken);
    EXPECT_EQ(retaken->width, painted->width);
    ASSERT_EQ(retaken->pixels.size(), painted->pixels.size());
    // The same toy in the same paint: the same outline, and colours that differ only as far as the table's and
    // knife's reflections in it do (the photo at the start sees no knife where the level had one).
    const PictureDifference difference = Compare(*painted, *retaken);
    EXPECT_LT(difference.outlineShare, 0.01) << "the same outline";
    EXPECT_LT(difference.meanColour, 3.0) << "the same paint";
    const UserToyButton* cell = CellOf(id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Icon->texture);
    EXPECT_FALSE(std::filesystem::exists(folder / ("Icons/" + std::to_string(id) + ".png.tmp")));
    EXPECT_FALSE(std::filesystem::exists(folder / "StatData.json.tmp"));
}

// An icons folder that cannot even be looked into: the toy is saved all the same and gets its picture once
// the folder is usable again.
TEST_F(MissingIconTest, AnUnusableIconsFolderCostsThePictureForAWhileNeverTheToy) {
    std::filesystem::create_directory_symlink("Icons", folder / "Icons");  // a loop
    LogCapture log;
    PlayOneLevel();
    const int id = SavedToy();
    EXPECT_GE(log.Problems("Icon: cannot write"), 1);

    std::filesystem::remove(folder / "Icons");
    StartAndLoad();
    AdvanceUntilIcon(id);

    EXPECT_TRUE(LoadPng(Icon(id).string()));
    EXPECT_NE(CellOf(id), nullptr);
}

}  // namespace
}  // namespace bw
