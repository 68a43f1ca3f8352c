/*
 * Checks how a tap on the screen becomes paint on one material slot, and how palette icons choose
 * a finish or offer their unlock. The painter fixture joins a real Painter, brush and material
 * processor to the two-slot toy, with a test spawner that records what a stroke asks for.
 * CheckAndPaintMesh or a pointer event starts a stroke and the processor then fades the slot over
 * the following frames, so the tests advance the clock before they read a final colour. The
 * palette fixture adds a screen with one icon per palette on top of the same painter and
 * processor.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "customise/PaintBrush.h"
#include "customise/PaintSceneFixture.h"
#include "customise/PaintScreen.h"
#include "customise/Painter.h"
#include "customise/PaletteMainIcon.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

// Opaque blue, far from the white the slots are compared with, so a painted slot can be told from
// an untouched one.
constexpr glm::vec4 kBrush{0.0f, 0.0f, 1.0f, 1.0f};

class PainterTest : public PaintSceneFixture {
protected:
    void SetUp() override {
        // Has to come first: the spawner, processor and camera wired in below are null until the
        // base has made them.
        PaintSceneFixture::SetUp();
        GameObject& host = *app->engine().scene().CreateObject("PainterHost");
        painter = host.AddComponent<Painter>();
        tips = host.AddComponent<TestTips>();
        tips->HowToPaint_Shown = true;
        painter->Spwn.Bind(*spawner);
        painter->Tuts.Bind(*tips);
        painter->MatProc = processor;
        painter->Snd = SoundManager::instance;
        painter->RaycastCamera = camera;
        painter->Brush = host.AddComponent<PaintBrush>();
        painter->Brush->ChosenPaintCol = kBrush;
    }
    // Every stroke marks the toy to be saved and asks for its name.
    int Marked() const { return spawner->SaveIfModified ? spawner->NameRequests : 0; }
    // Needed between strokes within one test, because NameRequests is a count and would still hold
    // the request of the stroke before.
    void ClearMarks() {
        spawner->SaveIfModified = false;
        spawner->NameRequests = 0;
    }
    Painter* painter = nullptr;
    TestTips* tips = nullptr;
};

// A convex collider reports no triangle: the slot is then found on the mesh under the ray.
TEST_F(PainterTest, ATapPaintsTheSlotUnderTheFingerWhateverTheColliderShape) {
    processor->ChosenColor = kBrush;
    MeshCollider& collider = *renderer->GetComponent<MeshCollider>();
    for (const bool convex : {false, true}) {
        SCOPED_TRACE(convex);
        collider.convex = convex;
        // The clones are made before SetSlots replaces the old materials. In the second round the
        // clone of slot 1 still carries the blue of the first, so it is put back to white;
        // otherwise the colour check would pass without any paint.
        SetSlots({Slot(0).Clone(), Slot(1).Clone()});
        Slot(1).SetColor("_Color", glm::vec4(1.0f));
        lines.clear();
        ClearMarks();
        Advance(kFrame);
        painter->CheckAndPaintMesh(SlotOnScreen(1));
        // Long enough for the fade to end. Read sooner, the slot would hold a blend of white and
        // blue and the exact comparison would fail.
        Advance(0.6);
        EXPECT_EQ(Slot(1).GetColor("_Color"), kBrush);
        EXPECT_EQ(Slot(0).GetColor("_Color"), glm::vec4(1.0f));
        // The second field is the brush colour as eight hex digits: 0, 0, 1, 1 become 00, 00, FF,
        // FF. Comparing the whole vector also proves that one tap reports one line.
        EXPECT_EQ(lines, std::vector<std::string>{"Ears@0000FFFF@1@-1"});
        EXPECT_EQ(Marked(), 1);
    }
}

TEST_F(PainterTest, NothingPaintableUnderTheTapPaintsNothing) {
    // This material is made without a _Color, so the last check of the test would notice a colour
    // added by a stroke that should not have happened.
    SetSlots({std::make_shared<Material>("Standard", "Eyes_NOPAINT"), Slot(1).Clone()});
    painter->CheckAndPaintMesh(SlotOnScreen(0));                                  // marked not paintable
    painter->CheckAndPaintMesh(camera->WorldToScreenPoint({3.0f, 50.0f, 0.0f}));  // beside the toy
    // Waiting as long as a real stroke needs keeps the checks from passing merely because a wrong
    // stroke had not finished yet.
    Advance(0.6);
    EXPECT_EQ(Marked(), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Slot(0).HasProperty("_Color"));
}

TEST_F(PainterTest, ASlotWithoutColourFadesFromWhite) {
    SetSlots({Slot(0).Clone(), std::make_shared<Material>("Standard", "Ears")});
    painter->CheckAndPaintMesh(SlotOnScreen(1));
    // Read straight after the tap, with no frame in between: col1 is where the fade starts, and
    // the new material has no colour of its own to supply it.
    EXPECT_EQ(processor->col1, glm::vec4(1.0f));
    EXPECT_EQ(processor->mat_index, 1);
}

TEST_F(PainterTest, OnlyATouchBeginningOutsideTheInterfacePaints) {
    // Presses on one slot, slides to another and lets go there. The frame after the press lets the
    // touch be seen as beginning on the first slot, and the 0.6 s after the move would let a
    // second stroke finish if the drag wrongly started one.
    auto press = [this](int from, int to) {
        app->PointerDown(SlotOnScreen(from));
        Advance(kFrame);
        app->PointerMove(SlotOnScreen(to));
        Advance(0.6);
        app->PointerUp(SlotOnScreen(to));
        Advance(kFrame);
    };
    press(1, 1);  // the gallery panel lies over the toy
    EXPECT_EQ(Marked(), 0);

    // With the canvas off the panel no longer covers the toy, so a press at the same screen point
    // now reaches the slot.
    Object("GameCanvas").SetActive(false);
    press(1, 0);  // dragging on to the other slot paints nothing more
    // Each stroke adds one name request, so a second stroke begun by the drag would make this 2.
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Slot(1).GetColor("_Color"), kBrush);
    EXPECT_EQ(Slot(0).GetColor("_Color"), glm::vec4(1.0f));
}

class PaletteTest : public PainterTest {
protected:
    void SetUp() override {
        PainterTest::SetUp();
        ads = controller().GetComponent<AdmobManager>();
        screen = app->engine().scene().CreateObject("Palettes")->AddComponent<PaintScreen>();
        screen->GC = &controller();
        screen->PaintMgr = painter;
        // The icons are pushed in id order, so Palettes[i] is the icon whose PaletteID is i. The
        // tests index by id and rely on this.
        for (int i = 0; i < UnlocksData::kPaletteCount; ++i) {
            PaletteMainIcon* icon = app->engine().scene().CreateObject("Palette")->AddComponent<PaletteMainIcon>();
            icon->PaletteID = i;
            icon->ThisPaletteType = MaterialType::Matte;
            icon->Cost = 300;
            icon->GC = &controller();
            icon->MatProc = processor;
            icon->Screen = screen;
            icon->Ads = ads;
            icon->Tuts.Bind(*tips);
            screen->Palettes.push_back(icon);
        }
        // Here -1 means that no palette is on offer, the value a tap without effect must leave
        // behind.
        ads->PaletteToBeRewarded_ID = -1;
        // Gives the new components frames to start in before a test reads the icons' Unlocked
        // flags, which nothing in this set-up assigns.
        Advance(kFrame * 2);
    }
    int Rewarded() const { return ads->PaletteToBeRewarded_ID; }
    AdmobManager* ads = nullptr;
    PaintScreen* screen = nullptr;
};

TEST_F(PaletteTest, IconsShowTheSavedLocksAndUnlockingIsSaved) {
    for (int i = 0; i < UnlocksData::kPaletteCount; ++i) {
        EXPECT_EQ(screen->Palettes[static_cast<size_t>(i)]->Unlocked,
                  GameController::UnlocksData_Current->Palette_Unlocks[static_cast<size_t>(i)])
            << i;
    }
    // The test needs a palette that starts locked; with an open one the unlock below would prove
    // nothing.
    ASSERT_FALSE(screen->Palettes[2]->Unlocked);
    controller().PaintPalettes.Bind(*screen);
    controller().UnlockPalette(2);
    EXPECT_TRUE(screen->Palettes[2]->Unlocked);
    // The record is read from storage, so pending saves have to be written out first.
    FlushSaves();
    EXPECT_TRUE(ReadRecord("UnlocksData.json")["Palette_Unlocks"][2].get<bool>());
}

TEST_F(PaletteTest, TappingAPaletteChoosesItsTypeOrOffersTheUnlock) {
    tips->HowToPaint_Shown = false;
    // Every icon here is Matte, so starting from Gloss makes the result of a tap visible: a
    // changed type means the palette was chosen, an unchanged one that it was not.
    processor->CurrentPaintMaterialType = MaterialType::Gloss;
    screen->Palettes[2]->Clicked();  // locked during the first lesson: nothing
    EXPECT_EQ(Rewarded(), -1);
    EXPECT_EQ(controller().CoinsDeltaPurchaseOrSell, 0);

    tips->HowToPaint_Shown = true;
    // With the lesson over, the same tap makes an offer: the palette's id goes to the ads and the
    // icon's Cost of 300 becomes the pending coin change, while the paint type stays as it was.
    screen->Palettes[2]->Clicked();
    EXPECT_EQ(Rewarded(), 2);
    EXPECT_EQ(controller().CoinsDeltaPurchaseOrSell, 300);
    EXPECT_EQ(processor->CurrentPaintMaterialType, MaterialType::Gloss);

    screen->Palettes[1]->Clicked();  // unlocked
    EXPECT_EQ(processor->CurrentPaintMaterialType, MaterialType::Matte);
}

}  // namespace
}  // namespace bw
