#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "core/GameController.h"
#include "core/SavedUserToyData.h"
#include "core/StringConstants.h"
#include "core/UserCreatedData.h"
#include "customise/DefaultToyButton.h"
#include "customise/GalleryManager.h"
#include "customise/ToyShelf.h"
#include "customise/UserToyButton.h"
#include "customise/UserToyMaterialDataString.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGlContext.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

constexpr double kLevelLimitSeconds = 300.0;
constexpr float kPaintFadeSeconds = 0.6f;

// A player's whole round through the interface: toy menu, painter, level, level end, gallery. Toys, slots
// and controls are found in the scene, so any toy set will do.
class PlayerLoopTest : public GameFixture {
protected:
    SpawnManager& spawner() const { return *SpawnManager::Instance; }
    ToyCurrentData& toyOnTable() const { return *spawner().CurrentToyToSaveIfSaving; }

    void Touch(glm::vec2 at) {
        app->PointerDown(at);
        Advance(kFrame);
        app->PointerUp(at);
        Advance(kPaintFadeSeconds);
    }
    // The colour every painted slot of the toy on the table shows now, by slot name.
    std::map<std::string, glm::vec4> SlotColours() const {
        std::map<std::string, glm::vec4> colours;
        for (const Ref<MeshRenderer>& renderer : toyOnTable().Renderers) {
            if (!renderer) continue;
            for (const MaterialPtr& material : renderer->materials) {
                colours[material->name] = material->GetColor(StringConstants::MatColorPropStr);
            }
        }
        return colours;
    }
    UserToyButton* CellOf(int icon) const {
        for (const Ref<UserToyButton>& cell : Object("GALLERY").GetComponent<GalleryManager>()->UserToyButtons) {
            if (cell && cell->HasToy && cell->IconIdentifier == icon) return cell.Get();
        }
        return nullptr;
    }
    void BeNamed() {
        TapWhenShown("NameInput");
        app->Type("Tester");
        TapWhenShown("NameDoneButton");
    }
};

TEST_F(PlayerLoopTest, NewPlayerPaintsPlaysAndFindsTheToyWithItsIconInTheGallery) {
    {
        std::string why;
        if (!OffscreenGlContext::Create(&why)) GTEST_FAIL() << "no off-screen drawing here: " << why;
    }
    StartAndLoad();
    BeNamed();

    // The toy menu: a glass toy (its levels are short), through its material's tab into the painter.
    TapWhenShown("NewToyButton");
    const DefaultToyButton* chosen = AutoplayBot::ToyForLevel(GameModes::GlassCeramic, 0);
    ASSERT_NE(chosen, nullptr) << "the toy menu has no unlocked glass toy";
    const GameModes mode = chosen->ToyMode;
    const int toyId = chosen->Identifier;
    TapWhenShown(AutoplayBot::MaterialTabOf(*chosen));
    EXPECT_TRUE(chosen->gameObject().activeInHierarchy()) << "the tab shows the material's toys";
    TapWhenShown(chosen->gameObject().name);
    for (double t = 0.0; t < 5.0 && !Tappable("PlayAfterPaintBtn"); t += 0.1) Advance(0.1);
    Advance(1.0);  // the camera eases into the painting view

    // A different colour on each slot in view.
    const std::vector<std::string> colours = AutoplayBot::ColourButtonNames();
    const std::vector<glm::vec2> spots = AutoplayBot::SlotTapPoints(AutoplayBot::kSlotsToPaint);
    ASSERT_GE(colours.size(), spots.size() + 1);
    ASSERT_FALSE(spots.empty()) << "no slot of the toy is in view";
    for (size_t i = 0; i < spots.size(); ++i) {
        Tap(colours[i + 1]);  // not the colour chosen at the start
        Touch(spots[i]);
    }
    const std::vector<std::string> lines = toyOnTable().MaterialData;
    ASSERT_FALSE(lines.empty()) << "painting wrote no line";
    const std::map<std::string, glm::vec4> painted = SlotColours();
    TapWhenShown("UserNameForToyInput");
    app->Type("ducky");
    Advance(kFrame * 3);  // typed text reaches the field with the next frame
    TapWhenShown("PlayAfterPaintBtn");

    // The level, cut by the bot's finger to its end.
    AutoplayBot& bot = *app->engine().scene().CreateObject("Cutter")->AddComponent<AutoplayBot>();
    bot.CutCurrentLevel(*app);
    for (double t = 0.0; t < kLevelLimitSeconds && !bot.Done(); t += 1.0) Advance(1.0);
    ASSERT_TRUE(bot.Done());
    ASSERT_EQ(bot.results().size(), 1u);
    const AutoplayLevelResult& level = bot.results().front();
    ASSERT_TRUE(level.finished) << level.failure;

    // The repeat offer declined, the summary with the coins and the time of the level.
    TapWhenShown("RepeatContinueButton");
    for (double t = 0.0; t < 10.0 && !Tappable("SummaryContinueButton"); t += 0.1) Advance(0.1);
    SummaryAndScoring& summary = *Object("SUMMARYBOX").GetComponent<SummaryAndScoring>();
    Advance(summary.CountDelay + 0.5);
    const int gained = GameController::COINS - GameController::COINS_AT_LEVEL_START;
    EXPECT_GT(gained, 0);
    EXPECT_EQ(summary.SummaryCoinsGainedTxt->text, std::to_string(gained));
    EXPECT_GT(summary.TimeInLevelSec, 0);
    EXPECT_NEAR(summary.TimeInLevelSec, level.seconds, 3.0) << "the clock runs from the level's start";
    EXPECT_EQ(summary.SummaryTimeTakenTxt->text, SummaryAndScoring::FormatLevelTime(summary.TimeInLevelSec));
    TapWhenShown("SummaryContinueButton");
    for (double t = 0.0; t < 5.0 && GameController::gameState != GameState::MENU; t += 0.1) {
        if (Tappable("X15DeclineButton")) Tap("X15DeclineButton");
        Advance(0.1);
    }
    ASSERT_EQ(GameController::gameState, GameState::MENU);
    Advance(3.0);  // the gallery rebuilds a cell a frame

    // The records on disk hold the painted toy and its lines.
    const nlohmann::ordered_json saved = ReadRecord("UserCreatedData.json")["Saved_UserToys"];
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["ToyType"], static_cast<int>(mode));
    EXPECT_EQ(saved[0]["ToyIdentifier"], toyId);
    EXPECT_EQ(saved[0]["UserNameGiven"], "DUCKY");
    EXPECT_EQ(saved[0]["MaterialData"].get<std::vector<std::string>>(), lines);
    const int icon = saved[0]["IconIdentifier"];

    // Its icon: 512 x 512 RGBA, clear at the corners, the toy in the middle.
    const std::filesystem::path iconFile = folder / ("Icons/" + std::to_string(icon) + ".png");
    std::ifstream header(iconFile, std::ios::binary);
    char bytes[26] = {};
    header.read(bytes, sizeof bytes);
    EXPECT_EQ(bytes[25], 6) << "colour type RGBA";
    const TexturePtr picture = LoadPng(iconFile.string());
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 512);
    ASSERT_EQ(picture->height, 512);
    for (const glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(511, 0), glm::ivec2(0, 511), glm::ivec2(511, 511)}) {
        EXPECT_EQ(picture->GetPixel(corner.x, corner.y).a, 0) << corner.x << "," << corner.y;
    }
    const glm::u8vec4 middle = picture->GetPixel(256, 256);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(int(middle.r) + middle.g + middle.b, 0);

    // The gallery shows it with that picture and its name.
    UserToyButton* cell = CellOf(icon);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Icon->texture, nullptr);
    EXPECT_EQ(cell->Icon->texture->width, 512);
    EXPECT_EQ(cell->NameOfToy->text, "DUCKY");

    // Played again from the gallery, the toy wears its paint as it is spawned.
    TapWhenShown(cell->gameObject().name);
    EXPECT_EQ(spawner().CurrentIconIndex, icon);
    const std::map<std::string, glm::vec4> replayed = SlotColours();
    for (const std::string& line : lines) {
        const std::optional<UserToyMaterialData> slot = UserToyMaterialDataString::CreateData(line);
        ASSERT_TRUE(slot) << line;
        ASSERT_TRUE(replayed.count(slot->matName)) << slot->matName;
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(replayed.at(slot->matName)[c], slot->color[c], 1e-5f) << line;
            EXPECT_NEAR(replayed.at(slot->matName)[c], painted.at(slot->matName)[c], 1.0f / 255.0f) << line;
        }
    }
}

// A saved toy's unreadable lines are skipped with a log line; the other lines still paint their slots.
TEST_F(PlayerLoopTest, ReplayedToySkipsLinesItCannotReadAndPaintsTheRest) {
    StartAndLoad();
    spawner().IsPainting(false);
    spawner().SpawnObject(GameModes::GlassCeramic, 0, 0, false);
    const std::string slot = toyOnTable().Renderers.front()->materials.front()->name;
    auto toy = std::make_shared<SavedUserToyData>();
    toy->IconIdentifier = 777;
    toy->ToyType = GameModes::GlassCeramic;
    toy->MaterialData = {slot + "@12@1@-1", "NoSuchSlot@FF0000FF@1@-1", slot + "@3366CCFF@1@-1", "garbage"};
    GameController::UserCreatedData_Current->Saved_UserToys.push_back(toy);
    LogCapture log;
    spawner().SpawnObject(GameModes::GlassCeramic, 0, 777, false);
    const glm::vec4 colour = SlotColours().at(slot);
    EXPECT_NEAR(colour.r, 0x33 / 255.0f, 1e-5f);
    EXPECT_NEAR(colour.g, 0x66 / 255.0f, 1e-5f);
    EXPECT_NEAR(colour.b, 0xCC / 255.0f, 1e-5f);
    EXPECT_EQ(log.Problems(slot + "@12@1@-1"), 1);
    EXPECT_EQ(log.Problems("garbage"), 1);
    EXPECT_EQ(log.Problems("NoSuchSlot"), 0) << "a slot the toy lacks is not an error";
}

}  // namespace
}  // namespace bw
