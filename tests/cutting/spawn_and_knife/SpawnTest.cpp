// Putting toys on the table: what each mode sets up, the star, the double-size replay, saving a painted toy.
#include <algorithm>

#include "core/GameController.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/ObjectCameraSetup.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "cutting/spawn_and_knife/LevelFixture.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

using SpawnTest = LevelFixture;

// Looks through inactive children too, so a star on a hidden toy counts. Stars already marked for
// destruction are left out, because they can still hang on the toy until they are really removed.
int StarsOn(const GameObject& toy) {
    const auto renderers = toy.GetComponentsInChildren<MeshRenderer>(true);
    return static_cast<int>(std::count_if(renderers.begin(), renderers.end(), [](const MeshRenderer* r) {
        return r->gameObject().name == "Star" && !r->gameObject().IsBeingDestroyed();
    }));
}

TEST_F(SpawnTest, EachModeReadiesItsStepDisplayKnifeAndControls) {
    const struct {
        GameModes mode;
        float step;
        float barAlpha;
        bool vertical;
    } cases[] = {{GameModes::Soap, 0.01333f, 1.0f, false},
                 {GameModes::KineticSand, 0.02f, 0.0f, true},
                 {GameModes::Slime, 0.022f, 1.0f, true},
                 {GameModes::GlassCeramic, 0.02f, 1.0f, true},
                 {GameModes::Plastic, 0.022f, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        StartLevel(c.mode);
        // These are the steps the mode table gives for normal quality, now read from the running
        // clock, which shows that entering the level applied them.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, c.step);
        EXPECT_FLOAT_EQ(controller().NonKS_LevelProgressBarCG->alpha(), c.barAlpha);
        // The progress bar and the piece counter exclude each other: kinetic sand has a bar alpha
        // of 0 and so a counter alpha of 1, and the other modes the reverse.
        EXPECT_FLOAT_EQ(controller().KS_PiecesCutCG->alpha(), 1.0f - c.barAlpha);
        EXPECT_TRUE(knife().gameObject().activeInHierarchy() && knife().enabled());
        EXPECT_EQ(knife().VerticalSlideDirection, c.vertical);
        EXPECT_EQ(spawner().SwitchDirToggle->isOn(), c.vertical);
        // The move buttons' set shows only for toys that allow vertical cuts (every mode but soap).
        EXPECT_EQ(spawner().MvBtnSetAnim->gameObject().activeSelf(), c.vertical);
        EXPECT_EQ(spawner().SoapParticleCounterQuad->enabled(), c.mode == GameModes::Soap);
        EXPECT_EQ(spawner().Proj->enabled(), c.mode != GameModes::Soap) << "guide line on by default but never in soap";
        // The level's starting coins are recorded on entry, so they equal the current coins as
        // long as nothing has been earned yet.
        EXPECT_EQ(GameController::COINS_AT_LEVEL_START, GameController::COINS);
        EXPECT_EQ(GameController::CURRENTSCORE, 0);
    }
}

TEST_F(SpawnTest, BelowNineStarsOneStarStaysAndAtNineNone) {
    constexpr int kAllStars = -1;  // kinetic sand keeps every placeholder
    const struct {
        GameModes mode;
        int collected;
        int left;
    } cases[] = {{GameModes::GlassCeramic, 8, 1},
                 {GameModes::Slime, 0, 1},
                 {GameModes::GlassCeramic, 9, 0},
                 {GameModes::KineticSand, 0, kAllStars}};
    for (const auto& c : cases) {
        StartLevel(c.mode);
        // The count has to be set before the toy is spawned again, since the toy StartLevel put
        // down was made with whatever count held then. Eight collected leaves one star on the new
        // toy, and nine leaves none.
        GameController::CURRENTSTARS = c.collected;
        spawner().SpawnObject(c.mode, 0, 0, false);
        const int placed = static_cast<int>(spawner().CurrentToy()->GetComponent<ObjectCameraSetup>()->Stars.size());
        // With a single placeholder, leaving one star and keeping them all would look the same, so
        // the toy must bring at least two.
        ASSERT_GT(placed, 1);
        // A toy spawned this way stays hidden until it is shown. The frame after it gives the
        // surplus stars time to go before they are counted.
        spawner().ShowToy();
        Advance(kFrame);
        EXPECT_EQ(StarsOn(*spawner().CurrentToy()), c.left == kAllStars ? placed : c.left)
            << static_cast<int>(c.mode) << " with " << c.collected;
        if (c.mode == GameModes::KineticSand) {
            EXPECT_EQ(GameController::KS_PIECES_CUT, 0);
        }
    }
}

TEST_F(SpawnTest, DoubleSizeReplayScalesSwapsTheLargeMeshOrLeavesSoapToItsCutter) {
    for (GameModes mode : {GameModes::GlassCeramic, GameModes::KineticSand, GameModes::Slime, GameModes::Soap}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StartLevel(mode);
        // Repeats the current mode, toy and icon, with the last argument asking for double size.
        // The four modes then take three routes: a scaled transform, a larger mesh, or a flag for
        // the soap cutter.
        spawner().SpawnObject(spawner().CurrentMode, spawner().CurrentToyIndex, spawner().CurrentIconIndex, true);
        GameObject& toy = *spawner().CurrentToy();
        const MeshRenderer& body = *spawner().CurrentToyToSaveIfSaving->Renderers.front();
        const float scale = toy.transform().localScale.x;
        if (mode == GameModes::Slime) {
            EXPECT_EQ(body.mesh, spawner().SlimeLargeMeshes.at(0));
            // The large mesh already carries the size, so the transform must stay at 1; scaling it
            // as well would enlarge the toy twice.
            EXPECT_FLOAT_EQ(scale, 1.0f);
        } else if (mode == GameModes::Soap) {
            EXPECT_FLOAT_EQ(scale, 1.0f);
            // Soap gets its size from the cutter that builds its cells, so only the flag is handed
            // over and the transform is left alone.
            EXPECT_TRUE(SoapCutter::Instance->DoubleSize);
        } else {
            EXPECT_FLOAT_EQ(scale, spawner().ObjCamSetup->DoubleSize);
        }
        EXPECT_TRUE(toy.activeSelf()) << "a replay is shown at once";
    }
}

TEST_F(SpawnTest, IndexOutsideTheSetSpawnsOneOfItButRemembersTheRequest) {
    StartLevel(GameModes::GlassCeramic);
    spawner().SpawnObject(GameModes::GlassCeramic, 7, 0, false);
    // The requested number is kept as it came, even though the toy on the table is another one of
    // the set. Code that reads CurrentToyIndex cannot take it for a valid position in that set.
    EXPECT_EQ(spawner().CurrentToyIndex, 7);
    ASSERT_NE(spawner().CurrentToy(), nullptr);
    EXPECT_NE(spawner().CurrentToy()->GetComponent<ObjectCameraSetup>(), nullptr);
    // Counted with no frame in between, so the old toy has to leave its parent during the spawn
    // call and not at some later cleanup.
    EXPECT_EQ(spawner().transform().childCount(), 1) << "the previous toy left the table";
}

TEST_F(SpawnTest, SoapToyFromTheGalleryWaitsForItsCutterBeforeTheKnifeWakes) {
    StartLevel(GameModes::GlassCeramic);
    spawner().IsPainting(false);
    // Cleared by hand so that finding it true at the end proves this spawn completed, not the
    // glass level before it.
    spawner().UserToyDataLoadComplete = false;
    spawner().SpawnObject(GameModes::Soap, 0, 0, false);
    // A whole second passes with the toy still hidden. The knife stays off throughout, so it is
    // waiting for the cutter and not for a delay to run out.
    Advance(1.0);
    EXPECT_FALSE(knife().enabled()) << "the hidden toy's cutter has not set itself up";
    spawner().ShowToy();
    Advance(0.5);
    EXPECT_TRUE(spawner().UserToyDataLoadComplete);
    EXPECT_TRUE(knife().enabled() && knife().gameObject().activeInHierarchy());
}

TEST_F(SpawnTest, SavedPaintedToyKeepsItsModeIndexAndAnUpperCaseOrEmptyName) {
    StartLevel(GameModes::Plastic, 1);
    // The painter's name field, which the painter's panel brings along.
    GameObject& field = *app->engine().scene().CreateObjectWith<RectTransform>("ToyNameField");
    // Saving reads the name from this field, so it has to be in place before the first save.
    spawner().UserNameForToyInput = field.AddComponent<InputField>();
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"", ""}, {"   ", ""}, {"teddy 2", "TEDDY 2"}};
    for (const auto& c : cases) {
        spawner().UserNameForToyInput->SetText(c.typed);
        spawner().SaveCurrentlyPaintedToy();
        // Each save appends, so the newest toy is at the back. A name of nothing but spaces is
        // stored as empty, and "teddy 2" becomes "TEDDY 2" with its inner space kept.
        const auto& saved = *GameController::UserCreatedData_Current->Saved_UserToys.back();
        EXPECT_EQ(saved.UserNameGiven, c.stored) << '"' << c.typed << '"';
        EXPECT_EQ(saved.ToyType, GameModes::Plastic);
        EXPECT_EQ(saved.ToyIdentifier, 1);
        EXPECT_GT(saved.IconIdentifier, 0);
    }
    const auto& toys = GameController::UserCreatedData_Current->Saved_UserToys;
    // The first two toys share mode, index and empty name, so the icon number is what tells them
    // apart.
    EXPECT_NE(toys[0]->IconIdentifier, toys[1]->IconIdentifier) << "each saved toy names its own icon";
    // Reads the stored record rather than the list in memory: all three saves must have been
    // written out, one entry each.
    EXPECT_EQ(ReadRecord("UserCreatedData.json")["Saved_UserToys"].size(), 3u);
}

}  // namespace
}  // namespace bw
