/*
 * Checks how the themer applies, saves and restores the chosen table, knife and sky, and how it
 * unlocks new ones. Tests write PlatformData.json before the start when they need saved choices,
 * let the themer apply them after a short wait, then call its setters and compare the scene with
 * the record read back from disk. The knife tests also follow the model into the knife control and
 * the cutting box. Later tests count the reflection probe's captures and read the mirror settings
 * of the table's material. Order matters within several tests, because each change builds on the
 * state left by the one before.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/models/ToyCatalogue.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/AdmobManager.h"
#include "rewards/UnlockableObject.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

// Eight flags with the first three on. The braces build a JSON array, which is compared whole, so
// a record with more or fewer entries would fail too.
const Json kFirstStartFlags = {true, true, true, false, false, false, false, false};

class TableAndLightingThemerTest : public GameFixture {
protected:
    // The half second is needed because the themer applies the saved choices a moment after
    // loading, not during it.
    void StartAndApply() {
        StartAndLoad();
        Advance(0.5);
    }
    TableAndLightingThemer& themer() const {
        return *controller().scene().FindObjectOfType<TableAndLightingThemer>(true);
    }
    Transform& holder() const { return *themer().KnifeTransform; }
    // Looks at the first material slot and fetches it anew on each call, so it follows a theme
    // change.
    const std::string& TableMaterialName() const { return themer().PlatformRenderer->materials.at(0)->name; }
    // An id outside the catalogue throws from at(); a negative id turns into a huge size_t and
    // throws as well.
    const KnifeModel& KnifeAsset(int id) const { return ToyCatalogue::Shared().Knives().at(static_cast<size_t>(id)); }
};

TEST_F(TableAndLightingThemerTest, FirstStartUnlocksTheFirstThreeOfEachAndSavesTheFirstChoices) {
    StartAndApply();
    const Json record = ReadRecord("PlatformData.json");
    // Stops the test before the lookups below, which need an object: operator[] on a const JSON
    // value cannot add a missing key.
    ASSERT_TRUE(record.is_object());
    for (const char* key : {"Platform_Is_Unlocked", "Knife_Is_Unlocked", "Env_Is_Unlocked"}) {
        EXPECT_EQ(record[key], kFirstStartFlags) << key;
    }
    EXPECT_EQ(record["Current_Toy_Platform_Identifier"], 0);
    EXPECT_EQ(record["Current_Knife_Identifier"], 0);
    EXPECT_EQ(record["Current_Sky_Identifier"], 0);
    EXPECT_EQ(TableMaterialName(), "Wood");
    EXPECT_EQ(RenderSettings::skybox->name, "Sunny Day");
    EXPECT_EQ(holder().GetChild(0)->gameObject().name, KnifeAsset(0).id);
}

TEST_F(TableAndLightingThemerTest, BrokenRecordIsKeptAsideAndTheFirstStartRecordIsUsed) {
    // The closing brace is left out so that parsing fails. The 4 in the text must not get through
    // either: the knife ends up as 0.
    folder.Write("PlatformData.json", "{\"Current_Knife_Identifier\": 4");
    StartAndApply();
    bool kept = false;
    // Looks at the start of the name only, so whatever follows the prefix may vary.
    for (const std::string& name : folder.Files()) kept |= name.starts_with("PlatformData.json.corrupt-");
    EXPECT_TRUE(kept);
    EXPECT_EQ(themer().CurKnifeIden, 0);
    EXPECT_EQ(ReadRecord("PlatformData.json")["Knife_Is_Unlocked"], kFirstStartFlags);
}

TEST_F(TableAndLightingThemerTest, SavedChoicesApplyAfterAMomentAndEachKnifeReplacesTheLast) {
    // Holds the three choices without any unlock flags; the choices still have to be applied.
    folder.Write("PlatformData.json",
                 R"({"Current_Toy_Platform_Identifier":1,"Current_Knife_Identifier":3,"Current_Sky_Identifier":2})");
    StartAndLoad();
    EXPECT_EQ(TableMaterialName(), "Wood") << "the saved table waits for the themer's first moment";
    Advance(0.5);
    EXPECT_EQ(TableMaterialName(), "Water");
    EXPECT_EQ(themer().PlatformRenderer->mesh, ToyCatalogue::Shared().Tables().at(1).mesh);
    EXPECT_EQ(RenderSettings::skybox->name, "Starry Night");

    KnifeControl& knife = *SpawnManager::Instance->Knife;
    // The first pass checks knife 3 as restored from the save, without a SetKnife call. Choosing 5
    // twice covers picking the knife already held, and 0 covers going back to the first one.
    for (int id : {3, 5, 5, 0}) {
        if (id != 3) themer().SetKnife(id);
        // Checked before a frame passes, so the previous model must leave the holder at once and
        // not at the end of the frame.
        ASSERT_EQ(holder().childCount(), 1) << "knife " << id;
        GameObject& model = holder().GetChild(0)->gameObject();
        EXPECT_EQ(model.name, KnifeAsset(id).id);
        ASSERT_EQ(knife.knifeRenderers.size(), 1u);
        // The knife control must point at the new model; a renderer kept from the previous knife
        // would refer to an object that has been replaced.
        EXPECT_EQ(knife.knifeRenderers[0].Get(), &model);
        Advance(kFrame);
    }
    EXPECT_EQ(ReadRecord("PlatformData.json")["Current_Knife_Identifier"], 0);
}

// The blade of every knife covers the cutting box's length, its edge on the box's lower edge, the tip
// towards the blade's far end and the handle beyond the other end.
TEST_F(TableAndLightingThemerTest, EveryKnifeModelHasItsCuttingEdgeOnTheBladeBoxLowerEdge) {
    StartAndApply();
    // Half the box's size, used as distances from the knife's origin: the heel is expected at
    // +half.x, the tip at -half.x and the cutting edge at -half.y.
    const glm::vec3 half = SpawnManager::Instance->Knife->box->size * 0.5f;
    const float exitX = SpawnManager::Instance->Knife->ExitPointCheckObj->localPosition.x;
    for (int id = 0; id < static_cast<int>(ToyCatalogue::Shared().Knives().size()); ++id) {
        themer().SetKnife(id);
        // Read from right to left: the model's own matrix takes a point into the holder, and the
        // holder's matrix takes it into the knife's space. The w of 1 in the helper below makes
        // the offsets count as well.
        const glm::mat4 toKnife = holder().LocalMatrix() * holder().GetChild(0)->LocalMatrix();
        const auto at = [&](const glm::vec3& p) { return glm::vec3(toKnife * glm::vec4(p, 1.0f)); };
        const glm::vec3 heel = at(KnifeAsset(id).edgeStart);
        const glm::vec3 tip = at(KnifeAsset(id).edgeEnd);
        EXPECT_NEAR(heel.x, half.x, 1e-4f) << id;
        EXPECT_NEAR(tip.x, -half.x, 1e-4f) << id;
        EXPECT_NEAR(tip.x, exitX, 1e-4f) << id;
        for (const glm::vec3& p : {heel, tip}) {
            EXPECT_NEAR(p.y, -half.y, 1e-4f) << id;
            EXPECT_NEAR(p.z, 0.0f, 1e-4f) << id;
        }
        // A point at x = -1 in the model lies on the handle's side and must come out beyond the
        // heel. This catches a model that is turned end to end.
        EXPECT_GT(at({-1.0f, 0.0f, 0.0f}).x, half.x) << "handle of knife " << id;
        // A point 0.5 along and 0.2 up from the start of the edge must lie above the box's lower
        // edge, which catches a knife mounted upside down.
        EXPECT_GT(at(KnifeAsset(id).edgeStart + glm::vec3(0.5f, 0.2f, 0.0f)).y, -half.y) << "blade of knife " << id;
    }
}

TEST_F(TableAndLightingThemerTest, UnlockingShowsTheNewFlagButMovesNoRing) {
    StartAndApply();
    themer().SetKnife(1);
    // Knife 6 is unlocked while knife 1 is chosen. The shown flags become 0, 1, 2 and 6, but the
    // only ring that is on stays at 1.
    themer().UnlockKnife(6);
    std::array<bool, TableAndLightingThemer::kItems> ringsOn{}, shown{};
    for (size_t i = 0; i < ringsOn.size(); ++i) {
        ringsOn[i] = themer().SelectionRingsKnife[i]->enabled();
        // The cast to a reference throws if a button is not an UnlockableObject.
        shown[i] = dynamic_cast<UnlockableObject&>(*themer().KnifeButtons[i]).IsUnlocked;
    }
    EXPECT_EQ(ringsOn, (std::array<bool, 8>{false, true, false, false, false, false, false, false}));
    EXPECT_EQ(shown, (std::array<bool, 8>{true, true, true, false, false, false, true, false}));
    EXPECT_EQ(themer().CurKnifeIden, 1);

    // The grants unlock through this themer.
    AdmobManager& ads = *controller().GetComponent<AdmobManager>();
    ASSERT_EQ(ads.Themer.Get(), &themer());
    ads.Themer->UnlockPlatform(7);
    ads.Themer->UnlockEnvironment(4);
    const Json record = ReadRecord("PlatformData.json");
    EXPECT_EQ(record["Knife_Is_Unlocked"][6], true);
    EXPECT_EQ(record["Platform_Is_Unlocked"][7], true);
    EXPECT_EQ(record["Env_Is_Unlocked"][4], true);
    // Unlocking is saved but chooses nothing: the knife is still 1 and the table still 0, although
    // table 7 was unlocked.
    EXPECT_EQ(record["Current_Knife_Identifier"], 1);
    EXPECT_EQ(record["Current_Toy_Platform_Identifier"], 0);
}

TEST_F(TableAndLightingThemerTest, QualityPicksTheMaterialPathAndUnknownTablesChangeNothing) {
    StartAndApply();
    std::vector<std::string> asked;
    // A copy of the themer's loader, so the wrapper below can note each path and still return the
    // real material. The wrapper refers to locals of this test and is replaced near the end by one
    // that captures nothing.
    const TableAndLightingThemer::MaterialLoader real = themer().LoadMaterial;
    themer().LoadMaterial = [&](const std::string& path) {
        asked.push_back(path);
        return real(path);
    };
    struct Case {
        bool low;
        int table;
        const char* path;  // empty: no such table
        const char* shown;
    };
    // The rows run in order and share the scene. Tables 8 and -1 do not exist, so they must ask
    // for no material and leave the Wood_Low set by the second row, even though the last row
    // switches the quality back.
    const Case cases[] = {
        {false, 2, "PlatformMaterials/Marble", "Marble"},
        {true, 0, "PlatformMaterials/_Low/Wood_Low", "Wood_Low"},
        {true, 8, "", "Wood_Low"},
        {false, -1, "", "Wood_Low"},
    };
    for (const Case& c : cases) {
        asked.clear();
        themer().LowQualityEnvironment = c.low;
        themer().SetTheme(c.table);
        // A row with an empty path expects an empty list, so an unknown table must be turned down
        // before the loader is called.
        EXPECT_EQ(asked, c.path[0] ? std::vector<std::string>{c.path} : std::vector<std::string>{}) << c.table;
        EXPECT_EQ(TableMaterialName(), c.shown) << c.table;
    }
    // Table 0 from the second row is still the current one; neither unknown id was stored.
    EXPECT_EQ(themer().CurPlatformIden, 0);
    EXPECT_FLOAT_EQ(
        themer().PlatformRenderer->materials.at(0)->GetFloat(TableAndLightingThemer::kReflectivityProp, -1.0f),
        themer().CamShadeInts.at(0));

    // Has to be set again because the last row turned it off.
    themer().LowQualityEnvironment = true;
    themer().SetEnvironment(1);
    EXPECT_EQ(asked.back(), "EnvironmentMaterials/_Low/Sunset_Low");
    EXPECT_EQ(RenderSettings::skybox->name, "Sunset_Low");

    // A material missing from the resources leaves the scene and the record as they are.
    themer().LoadMaterial = [](const std::string&) { return MaterialPtr(); };
    themer().SetTheme(3);
    themer().SetEnvironment(2);
    EXPECT_EQ(TableMaterialName(), "Wood_Low");
    EXPECT_EQ(RenderSettings::skybox->name, "Sunset_Low");
    const Json record = ReadRecord("PlatformData.json");
    // The failed calls asked for table 3 and sky 2. The record keeps table 0 and sky 1, so a
    // choice is saved only when its material was found.
    EXPECT_EQ(record["Current_Toy_Platform_Identifier"], 0);
    EXPECT_EQ(record["Current_Sky_Identifier"], 1);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// Every change has the probe capture the scene again, ten times a tenth of a second apart; a change while
// that runs starts it over, and a probe that is switched off is left alone.
TEST_F(TableAndLightingThemerTest, EveryChangeHasTheProbeCaptureTheSceneAgain) {
    StartAndApply();
    ReflectionProbe& probe = *themer().RProbe;
    // Lets the captures caused by the start run out, so that the count taken next is a steady
    // base.
    Advance(2.0);
    const int settled = probe.requestCount();
    themer().SetEnvironment(3);
    Advance(0.45);
    // At a tenth of a second apart, 0.45 s gives about four or five captures; the range allows for
    // how frames fall.
    const int midway = probe.requestCount() - settled;
    EXPECT_GE(midway, 3);
    EXPECT_LE(midway, 5);
    themer().SetKnife(2);
    Advance(2.0);
    // If four captures were made before the knife changed, the total is 4 + 10 = 14. Merely
    // finishing the first round would give 10, and running both rounds in full would give 20.
    EXPECT_EQ(probe.requestCount() - settled, midway + TableAndLightingThemer::kProbeRenders)
        << "the knife's change starts the ten captures over";
    probe.SetEnabled(false);
    themer().SetTheme(1);
    Advance(2.0);
    EXPECT_EQ(probe.requestCount() - settled, midway + TableAndLightingThemer::kProbeRenders);
}

// The table's mirror follows the table: water ripples and bends it, metal and candy blur it, wood only
// shines a little.
TEST_F(TableAndLightingThemerTest, EachTableGetsItsOwnMirror) {
    StartAndApply();
    struct Case {
        int table;
        bool waves;
        bool refracts;
        bool blurred;
    };
    // Going from table 1 to 4 also checks that ripples and bending are taken away again, not only
    // added.
    const Case cases[] = {
        {0, false, false, false}, {1, true, true, false}, {4, false, false, true}, {7, false, true, true}};
    for (const Case& c : cases) {
        themer().SetTheme(c.table);
        const Material& table = *themer().PlatformRenderer->materials.at(0);
        EXPECT_EQ(table.IsKeywordEnabled(TableAndLightingThemer::kWavesKeyword), c.waves) << c.table;
        EXPECT_EQ(table.GetTexture(TableAndLightingThemer::kWaveTexProp) != nullptr, c.waves) << c.table;
        EXPECT_EQ(table.GetFloat(TableAndLightingThemer::kRefractionProp), c.refracts ? 1.0f : 0.0f) << c.table;
        EXPECT_EQ(table.GetFloat(TableAndLightingThemer::kReflectionBlurProp) > 0.0f, c.blurred) << c.table;
        EXPECT_FLOAT_EQ(table.GetFloat(TableAndLightingThemer::kReflectivityProp), themer().CamShadeInts.at(c.table));
    }
}

// The chosen toy appears behind its flying icon; the probe then takes it in.
TEST_F(TableAndLightingThemerTest, TheToyAppearingBehindItsIconHasTheProbeCaptureAgain) {
    folder.Write("StatData.json", R"({"PLAYERNAME":"ROY","SET_NAME":true})");
    StartAndApply();
    // Waits for the start-up captures to end before counting.
    Advance(2.0);
    const int before = themer().RProbe->requestCount();
    Tap("NewToyButton");
    Tap("Bath Duck");
    Advance(3.0);
    // An exact count, so the toy's appearance must cause one full round; a restart part way
    // through would give more.
    EXPECT_EQ(themer().RProbe->requestCount() - before, TableAndLightingThemer::kProbeRenders);
}

}  // namespace
}  // namespace bw
