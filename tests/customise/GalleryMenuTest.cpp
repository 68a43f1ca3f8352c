/*
 * Drives the gallery menu of the whole game, from saved toys on disk to the cells, prices and tabs
 * on screen. A test first writes the save file and icon pictures into the fixture's folder, then
 * starts the game and advances its clock until the gallery has been built. After that it reads
 * cells by their object names, and sends input either as pointer strokes and taps or by calling
 * the button handlers directly. Everything written after the start would come too late for the
 * first build, so this order matters in each test that needs its own data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "content/pictures/Pictures.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "customise/DefaultToyButton.h"
#include "customise/GalleryManager.h"
#include "customise/ToyShelf.h"
#include "customise/UserToyButton.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class GalleryMenuTest : public GameFixture {
protected:
    // Saved toys with icons 1000, 1001...; the first has no name. Starts the game and lets the gallery build.
    void StartWithToys(int count) {
        // An ordered JSON array keeps the keys of each toy in the order they are inserted here.
        nlohmann::ordered_json toys = nlohmann::ordered_json::array();
        Texture picture;
        picture.Resize(2, 2);
        std::filesystem::create_directories(folder / "Icons");
        for (int i = 0; i < count; ++i) {
            toys.push_back({{"IconIdentifier", 1000 + i},
                            {"ToyIdentifier", 9},
                            {"ToyType", 0},
                            {"UserNameGiven", i == 0 ? "" : "TOY" + std::to_string(i)},
                            {"MaterialData", nlohmann::ordered_json::array()}});
            // A failed ASSERT leaves only this helper, not the test that called it, so the caller
            // goes on with whatever was set up.
            ASSERT_TRUE(WritePng(picture, IconPath(1000 + i)));
        }
        // The inner pair of a string and a value makes this an object with the single key
        // Saved_UserToys, not an array.
        folder.Write("UserCreatedData.json", nlohmann::ordered_json{{"Saved_UserToys", toys}}.dump());
        StartAndLoad();
        Advance(4.0);
        // The cells may be read only once the build is over, so a build that takes longer than the
        // four seconds stops here.
        ASSERT_FALSE(gallery().Rebuilding());
    }
    std::string IconPath(int id) const { return (folder / ("Icons/" + std::to_string(id) + ".png")).string(); }
    GalleryManager& gallery() const { return *Object("GALLERY").GetComponent<GalleryManager>(); }
    ToyShelf& shelf() const { return *controller().GetComponent<ToyShelf>(); }
    // Cells are numbered from 0 and the result is dereferenced unchecked, so n must be below
    // CellCount().
    UserToyButton& Cell(int n) const {
        return *Object("GalleryCell" + std::to_string(n)).GetComponent<UserToyButton>();
    }
    // Counts the empty cells too, whereas UserToyButtons holds the cells with toys only.
    int CellCount() const { return gallery().ViewportParent->childCount(); }
};

TEST_F(GalleryMenuTest, GridHoldsEveryIconThenEmptyCells) {
    // The helper adds icons and removes none, so the cases go from fewer toys to more.
    const struct { int toys, cells; } cases[] = {{0, 10}, {11, 20}};
    for (const auto& c : cases) {
        StartWithToys(c.toys);
        EXPECT_EQ(CellCount(), c.cells);
        EXPECT_EQ(static_cast<int>(gallery().UserToyButtons.size()), c.toys);
        for (int n = 0; n < c.cells; ++n) {
            // With 11 toys, cells 0 to 10 hold one and can be pressed, and cells 11 to 19 are
            // empty and cannot.
            EXPECT_EQ(Cell(n).HasToy, n < c.toys) << n;
            EXPECT_EQ(Cell(n).MainBtn->interactable, n < c.toys) << n;
        }
    }
}

// Cells follow the order the toys were painted in, whatever their icon numbers.
TEST_F(GalleryMenuTest, CellsFollowThePaintingOrder) {
    // The numbers neither rise nor fall throughout, so sorting by icon number in either direction
    // would fail.
    const int painted[] = {5000, 700, 2100};
    nlohmann::ordered_json toys = nlohmann::ordered_json::array();
    Texture picture;
    picture.Resize(2, 2);
    std::filesystem::create_directories(folder / "Icons");
    for (const int icon : painted) {
        toys.push_back({{"IconIdentifier", icon},
                        {"ToyIdentifier", 0},
                        {"ToyType", 1},
                        {"UserNameGiven", "T"},
                        {"MaterialData", nlohmann::ordered_json::array()}});
        ASSERT_TRUE(WritePng(picture, IconPath(icon)));
    }
    folder.Write("UserCreatedData.json", nlohmann::ordered_json{{"Saved_UserToys", toys}}.dump());
    StartAndLoad();
    Advance(4.0);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Cell(n).IconIdentifier, painted[n]) << n;
}

// A picture is a megabyte: only the cells in or near view hold theirs, and none while the gallery is away.
TEST_F(GalleryMenuTest, OnlyCellsNearTheViewHoldTheirPictures) {
    folder.Write("StatData.json", R"({"PLAYERNAME": "ANNA", "SET_NAME": true})");  // no name box in the way
    StartWithToys(40);
    // Collects indices in rising order, so front() is the topmost cell with a picture and back()
    // the last one.
    auto holding = [this] {
        std::vector<int> cells;
        for (int n = 0; n < 40; ++n) {
            if (Cell(n).Icon->texture) cells.push_back(n);
        }
        return cells;
    };
    const std::vector<int> atTop = holding();
    ASSERT_FALSE(atTop.empty());
    EXPECT_EQ(atTop.front(), 0);
    EXPECT_LT(atTop.size(), 25u);
    EXPECT_TRUE(Cell(39).Icon->texture == nullptr);

    // A finger pushes the grid up to its end.
    for (int stroke = 0; stroke < 3; ++stroke) {
        // Each stroke moves the pointer from y 350 to 1150 in 20 steps of 40, with a frame between
        // steps so that the game sees a drag and not a jump. Three strokes make 2400 units, and
        // the second after each lets the grid settle.
        app->PointerDown({360.0f, 350.0f});
        for (int step = 1; step <= 20; ++step) {
            app->PointerMove({360.0f, 350.0f + 40.0f * static_cast<float>(step)});
            Advance(kFrame);
        }
        app->PointerUp({360.0f, 1150.0f});
        Advance(1.0);
    }
    const std::vector<int> atBottom = holding();
    ASSERT_FALSE(atBottom.empty());
    EXPECT_EQ(atBottom.back(), 39);
    // The top cells must give their pictures back after scrolling away, not merely leave the lower
    // ones unloaded at first.
    EXPECT_TRUE(Cell(0).Icon->texture == nullptr);
    EXPECT_FALSE(Cell(0).Icon->enabled()) << "no blank square where a picture is not loaded";

    // Hiding goes through the canvas group; the gallery then gets two frames to notice it and drop
    // its pictures.
    MyUtils::DisableCG(controller().GALLERY.Get());
    Advance(kFrame * 2);
    EXPECT_TRUE(holding().empty());
}

TEST_F(GalleryMenuTest, NamelessToyShowsNoNamePlate) {
    StartWithToys(2);
    EXPECT_EQ(Cell(0).NamePlate->alpha(), 0.0f);
    EXPECT_EQ(Cell(1).NamePlate->alpha(), 1.0f);
    EXPECT_EQ(Cell(1).NameOfToy->text, "TOY1");
}

TEST_F(GalleryMenuTest, SellingPaysHalfThePriceAndEmptiesTheCellInPlace) {
    StartWithToys(2);
    // Copied before the sale, because COINS is shared static state that the sale changes.
    const int coins = GameController::COINS;
    Cell(1).DeleteThisToy();
    EXPECT_EQ(shelf().SellToyProfitAmountTxt->text, "300");  // default soap toy 9 costs 600
    // Selling takes two calls: the one on the cell picks the toy and shows the amount, and this
    // one carries the sale out.
    shelf().ActualDeleteToyBtnGallery();
    Advance(1.0);
    // The record is read back from disk below, so pending saves have to be written first.
    FlushSaves();
    EXPECT_EQ(GameController::COINS, coins + 300);
    EXPECT_FALSE(std::filesystem::exists(IconPath(1001)));
    EXPECT_EQ(ReadRecord("UserCreatedData.json")["Saved_UserToys"].size(), 1u);
    // One toy is left and the grid keeps its ten cells: the sold toy's cell turns empty instead of
    // being removed.
    EXPECT_EQ(CellCount(), 10);
    EXPECT_FALSE(Cell(1).HasToy);
    EXPECT_FALSE(Cell(1).DeleteFX->activeSelf());
}

TEST_F(GalleryMenuTest, SellValueFollowsTheDefaultToyPrice) {
    StartAndLoad();
    // Mode 7 lies beyond the modes of the five tabs and id 40 is far above the toys in use, yet
    // both get a value of 300 instead of failing.
    const struct { int mode, id, value; } cases[] = {{0, 9, 300}, {0, 0, 200}, {0, 3, 75}, {7, 0, 300}, {0, 40, 300}};
    for (const auto& c : cases) {
        EXPECT_EQ(shelf().GetToySellCost(c.mode, c.id), c.value) << c.mode << "/" << c.id;
        // Asking for the value is not a plain read: the same call also leaves the amount in the
        // controller.
        EXPECT_EQ(controller().CoinsDeltaPurchaseOrSell, c.value);
    }
}

// The toy cards are still being painted while the game starts and reach the menu as each is done: with a
// material's tab open, every toy of it shows its own card.
TEST_F(GalleryMenuTest, EveryToyOfAnOpenTabShowsItsOwnCard) {
    folder.Write("StatData.json", R"({"SET_NAME":true})");  // no name box over the gallery
    StartAndLoad();
    TapWhenShown("NewToyButton");
    // The position in this list is compared with the numeric value of ToyMode below, so the tabs
    // must stay in the order of that enum.
    constexpr const char* kTabs[kGameModeCount] = {"ToyModeSoap", "ToyModeSand", "ToyModeSlime", "ToyModeGlass",
                                                   "ToyModePlastic"};
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        TapWhenShown(kTabs[mode]);
        Advance(0.1);
        int shown = 0;
        for (const auto& toy : shelf().DefaultToys) {
            if (static_cast<int>(toy->ToyMode) != mode) continue;
            const Image* icon = toy->Icon->GetComponent<Image>();
            ASSERT_TRUE(icon != nullptr && icon->sprite) << toy->NameOfToy;
            // Compares the textures themselves, so one placeholder shared by several toys would
            // not pass.
            EXPECT_EQ(icon->sprite->texture, Pictures::ToyCard(toy->ToyMode, toy->Identifier)->texture)
                << toy->NameOfToy;
            ++shown;
        }
        // Without the count, a tab with no matching toys would pass with nothing checked.
        EXPECT_EQ(shown, kToysPerMode) << kTabs[mode];
    }
}

TEST_F(GalleryMenuTest, UnlockingAToyRefreshesTheToyMenu) {
    StartAndLoad();
    // Gives null when no button matches; the checks below dereference the result, so they ask only
    // for pairs that exist.
    auto find = [this](int mode, int id) {
        for (const auto& b : shelf().DefaultToys) {
            if (static_cast<int>(b->ToyMode) == mode && b->Identifier == id) return b.Get();
        }
        return static_cast<DefaultToyButton*>(nullptr);
    };
    ASSERT_EQ(shelf().DefaultToys.size(), 60u);
    // Every toy button sits under the controller's parent of the default toys.
    for (const auto& b : shelf().DefaultToys) {
        // Climbs until it meets the expected parent; running past the root gives null, which means
        // the button hangs elsewhere.
        const Transform* up = b->transform().parent();
        while (up != nullptr && &up->gameObject() != controller().DefaultToyButtonsParent.Get()) up = up->parent();
        EXPECT_NE(up, nullptr) << b->NameOfToy;
    }
    EXPECT_TRUE(find(0, 0)->IsUnlocked);
    EXPECT_FALSE(find(3, 7)->IsUnlocked);
    controller().UnlockToy(3, 7);
    EXPECT_TRUE(find(3, 7)->IsUnlocked);
    // The same id in another material stays locked, so an unlock applies to the pair of mode and
    // id.
    EXPECT_FALSE(find(2, 7)->IsUnlocked);
    controller().UnlockToy(9, 7);  // no such material: nothing changes
}

}  // namespace
}  // namespace bw
