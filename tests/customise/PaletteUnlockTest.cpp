/*
 * Plays the palette shop through the real game: a saved player with coins starts a new toy, buys a
 * locked palette and paints with it, and a second test walks through the palettes with the arrows.
 * SetUp brings each test to the painting view by tapping named buttons, with a wait after each so
 * that the next screen is there. The tests then check that scroll views, saved unlocks, brush and
 * toy materials agree with what was tapped.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/GameController.h"
#include "core/StringConstants.h"
#include "customise/PaintBrush.h"
#include "customise/PaletteCatalogue.h"
#include "customise/ToyMaterialProcessor.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "interface/UIController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

// Wait after a stroke before colours are counted; a slot still in mid-fade would not equal the
// swatch's colour exactly.
constexpr float kPaintFadeSeconds = 0.6f;

// A player paints, swipes the colours to a locked palette, buys it and paints on.
class PaletteUnlockTest : public GameFixture {
protected:
    void SetUp() override {
        // Written before the game loads, so that the player starts with a name already set and
        // with coins for the purchase.
        folder.Write("StatData.json", R"({"PLAYERNAME":"MIA","SET_NAME":true,"COINS":5000})");
        StartAndLoad();
        Advance(1.0);
        Tap("NewToyButton");
        Advance(1.0);
        Tap("Bath Duck");
        // Polls in steps of 0.1 s for at most 5 s until the button can be tapped, since the wait
        // for the painting screen is not a fixed time. On a timeout the loop ends without a
        // failure of its own.
        for (double t = 0.0; t < 5.0 && !EventSystem::Current()->FindTappable("PlayAfterPaintBtn"); t += 0.1) {
            Advance(0.1);
        }
        Advance(1.0);  // the camera eases into the painting view
    }
    // The first locked palette that paints plainly, so the stroke's colour is the swatch's.
    static int LockedPlainPalette() {
        // One id indexes both the saved unlocks and the catalogue. The lowest id that is locked
        // and either Gloss or Matte wins; -1 means there is none, so a caller must check the
        // result before indexing with it.
        const auto& unlocks = GameController::UnlocksData_Current->Palette_Unlocks;
        for (int id = 0; id < kPaletteCount; ++id) {
            const MaterialType type = PaletteCatalogue()[static_cast<size_t>(id)].Type;
            const bool plain = type == MaterialType::Gloss || type == MaterialType::Matte;
            if (!unlocks[static_cast<size_t>(id)] && plain) return id;
        }
        return -1;
    }
    ToyMaterialProcessor& processor() const { return *SpawnManager::Instance->MatProcr; }
    // How many slots of the toy on the table show this colour.
    static int SlotsColoured(glm::vec4 colour) {
        int count = 0;
        for (const Ref<MeshRenderer>& renderer : SpawnManager::Instance->CurrentToyToSaveIfSaving->Renderers) {
            // A Ref can be empty, as when its object has been destroyed, so it is tested before
            // its materials are read.
            if (!renderer) continue;
            for (const MaterialPtr& material : renderer->materials) {
                count += material->GetColor(StringConstants::MatColorPropStr) == colour ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(PaletteUnlockTest, APaletteBoughtWhileInViewPaintsTheNextStroke) {
    const int id = LockedPlainPalette();
    ASSERT_GE(id, 0) << "every plain palette is open from the start";
    const PaletteInfo& palette = PaletteCatalogue()[static_cast<size_t>(id)];
    // Kept only for the failure message further down, to show what the type was before the
    // purchase.
    const MaterialType typeBefore = processor().CurrentPaintMaterialType;
    // The palette's id serves as its page number in the colour view, so snapping to it brings that
    // palette's colours into view.
    ui().BottomColBtnsSV->SnapTo(id);  // the player's swipe
    Advance(1.0);
    // Tapping a locked palette only opens the offer; the coins button then completes the purchase.
    // The waits give each step time to take effect.
    Tap("Palette" + std::to_string(id));
    Advance(0.6);
    Tap("BuyPaletteWithCoinsButton");
    Advance(0.5);

    EXPECT_TRUE(GameController::UnlocksData_Current->Palette_Unlocks[static_cast<size_t>(id)]);
    EXPECT_EQ(processor().CurrentPaintMaterialType, palette.Type) << "was " << static_cast<int>(typeBefore);
    // No swatch is tapped in this test, so the purchase alone has to leave the brush on the
    // palette's first colour.
    const PaintBrush& brush = *Object("PAINTSCREEN").GetComponent<PaintBrush>();
    EXPECT_EQ(brush.ChosenPaintCol, palette.Colors.front()) << "the colour button chosen on its page";

    const std::vector<glm::vec2> spots = AutoplayBot::SlotTapPoints(1);
    ASSERT_FALSE(spots.empty()) << "no slot of the toy is in view";
    // Counted beforehand because some slots may show this colour already. A single stroke must add
    // exactly one, whether from 0 to 1 or from 2 to 3.
    const int before = SlotsColoured(palette.Colors.front());
    app->PointerDown(spots.front());
    Advance(kFrame);
    app->PointerUp(spots.front());
    Advance(kPaintFadeSeconds);
    EXPECT_EQ(SlotsColoured(palette.Colors.front()), before + 1);
}

TEST_F(PaletteUnlockTest, TheArrowsStepThroughThePalettesAndTheDotsShowWhichIsInView) {
    const ScrollRect& palettes = *ui().TopPaletteBtnsSV;
    const ScrollRect& colours = *ui().BottomColBtnsSV;
    // One page per palette is what allows page numbers to be compared with dot numbers and palette
    // ids below.
    ASSERT_EQ(palettes.PageCount(), kPaletteCount);
    // The one dot drawn unlike the others, or -1.
    auto markedDot = [this] {
        // A colour that occurs once in the list belongs to the marked dot; if all dots look alike,
        // none occurs once and the result is -1. This needs three palettes or more: with only two
        // unlike dots each colour occurs once, and 0 would be returned whichever was marked.
        std::vector<glm::vec4> dots;
        for (int i = 0; i < kPaletteCount; ++i)
            dots.push_back(Object("PaletteDot" + std::to_string(i)).GetComponent<Image>()->color);
        for (int i = 0; i < kPaletteCount; ++i) {
            if (std::count(dots.begin(), dots.end(), dots[static_cast<size_t>(i)]) == 1) return i;
        }
        return -1;
    };
    EXPECT_EQ(markedDot(), 0);
    EXPECT_FALSE(Tappable("PalettePrevButton")) << "nothing before the first palette";
    // Starts at 1 because page 0 is in view already. The last round ends on page kPaletteCount -
    // 1, where the next arrow must no longer respond.
    for (int page = 1; page < kPaletteCount; ++page) {
        Tap("PaletteNextButton");
        Advance(1.0);
        ASSERT_EQ(palettes.NearestPage(), page);
        EXPECT_EQ(colours.NearestPage(), page) << "the colours follow their palette";
        EXPECT_EQ(markedDot(), page);
    }
    EXPECT_FALSE(Tappable("PaletteNextButton")) << "nothing after the last palette";
    Tap("PalettePrevButton");
    Advance(1.0);
    EXPECT_EQ(palettes.NearestPage(), kPaletteCount - 2);
    EXPECT_EQ(markedDot(), kPaletteCount - 2);
}

}  // namespace
}  // namespace bw
