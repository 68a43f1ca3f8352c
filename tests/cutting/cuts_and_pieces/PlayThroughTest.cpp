#include <algorithm>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/DirectPlay.h"
#include "content/pictures/Pictures.h"
#include "core/GameController.h"
#include "cutting/CollisionEventHandler.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/SandGrains.h"
#include "cutting/SoapCutter.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/slicer/TestMeshes.h"
#include "platform/softbody/Softbody.h"
#include "platform/time/Time.h"
#include "presentation/SpecialPhoneEffect.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

// Whole levels of real toys, played with a finger on the screen.
class PlayThroughTest : public GameFixture {
protected:
    KnifeControl& knife() const { return *SpawnManager::Instance->Knife; }
    SpawnManager& spawner() const { return *SpawnManager::Instance; }
    GameObject& toy() const { return *spawner().CurrentToy(); }

    // One cut attempt in the knife's direction; afterwards the knife glides home.
    void Pass() {
        if (knife().VerticalSlideDirection) {
            SwipeDown(360.0f);
        } else {
            DragThrough(Strokes(1.0f, 2));
        }
        Advance(1.0);
    }
    // The upright knife is armed by a quick swipe down and pushed through the toy.
    void SwipeDown(float x) {
        app->PointerDown({x, 1100.0f});
        Advance(kFrame);
        for (int i = 1; i <= 30; ++i) {
            app->PointerMove({x, 1100.0f - 100.0f * static_cast<float>(std::min(i, 10))});
            Advance(kFrame);
        }
        app->PointerUp({x, 100.0f});
    }
    // Drags the flat knife over each world point in turn: every frame the finger moves the knife's image a
    // step towards the next point's image.
    void DragThrough(const std::vector<glm::vec3>& points) {
        const Camera& camera = *controller().GameMainCamera;
        auto knifeOnScreen = [&] { return glm::vec2(camera.WorldToScreenPoint(knife().transform().position())); };
        glm::vec2 finger = knifeOnScreen();
        app->PointerDown(finger);
        Advance(kFrame);
        for (const glm::vec3& point : points) {
            const glm::vec2 target(camera.WorldToScreenPoint(point));
            for (int frame = 0; frame < 40 && glm::distance(knifeOnScreen(), target) > 6.0f; ++frame) {
                const glm::vec2 step = target - knifeOnScreen();
                finger += step * std::min(1.0f, 25.0f / glm::length(step));
                app->PointerMove(finger);
                Advance(kFrame);
            }
        }
        app->PointerUp(finger);
    }
    // Strokes over the toy at the knife's height, in columns away from the camera and back, so that the knife
    // both scrapes cells loose and, pulled back, pushes them off.
    std::vector<glm::vec3> Strokes(float halfWidth, int columns) const {
        const glm::vec3 centre = toy().transform().position();
        const float y = knife().transform().position().y;
        const float reach = halfWidth + 3.0f;
        std::vector<glm::vec3> points;
        for (int c = 0; c < columns; ++c) {
            const float t = static_cast<float>(c) / static_cast<float>(columns - 1);
            const float x = centre.x - halfWidth + 2.0f * halfWidth * t;
            for (float z : {-reach, reach, -reach}) points.push_back({x, y, centre.z + z});
        }
        return points;
    }
};

TEST_F(PlayThroughTest, SoapIsShavedLayerByLayerUntilTheLevelEndsPayingEachLayer) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::Soap));
    SoapCutter* cutter = SoapCutter::Instance.Get();
    ASSERT_NE(cutter, nullptr);
    const int layers = cutter->ySlices;
    ASSERT_GE(layers, 2);
    // A pass may finish more than one layer when the last cells of one fall with the next.
    int stage = cutter->currentStage;
    int stagesDone = 0;
    for (int pass = 0; pass < 60 && GameController::gameState == GameState::GAME; ++pass) {
        DragThrough(Strokes(1.4f, 5));
        Advance(1.0);
        if (cutter->currentStage != stage) {
            stagesDone += cutter->currentStage - stage;
            stage = cutter->currentStage;
        }
    }
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
    EXPECT_EQ(stagesDone, layers);
    // What each layer pays depends on how long it took (down to nothing for a slow one), which this
    // scripted hand does not control; the amounts are checked in the soap cutter's own tests.
}

TEST_F(PlayThroughTest, AGlassCutFallsAndShattersOnTheTable) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::GlassCeramic));
    for (int pass = 0; pass < 6 && GameController::CURRENTSCORE == 0; ++pass) Pass();
    ASSERT_GT(GameController::CURRENTSCORE, 0);
    Advance(2.0);
    int shards = 0;
    for (Transform* piece : toy().transform().Children())
        shards += piece->gameObject().GetComponent<Rigidbody>() ? 1 : 0;
    EXPECT_GT(shards, 2) << "the cut-off piece broke on the table";
}

// The picture on the screen slot of every piece of a phone toy, each time it changes, with the time of
// the change. Pieces are numbered as they appear; a piece keeps its number after it is destroyed.
class ScreenWatcher : public Component {
public:
    struct Change {
        int piece;
        std::string picture;
        double time;
    };
    std::vector<Change> changes;
    // When each piece was first seen, by number.
    std::vector<double> born;

    bool Alive(int piece) const { return seen_[static_cast<size_t>(piece)].Get() != nullptr; }
    std::vector<std::string> PicturesOf(int piece) const {
        std::vector<std::string> pictures;
        for (const Change& c : changes)
            if (c.piece == piece) pictures.push_back(c.picture);
        return pictures;
    }

protected:
    void LateUpdate() override {
        for (SpecialPhoneEffect* effect : scene().FindObjectsOfType<SpecialPhoneEffect>()) {
            const int piece = NumberOf(effect->gameObject());
            const std::string picture = ScreenPicture(*effect->GetComponent<MeshRenderer>());
            auto last =
                std::find_if(changes.rbegin(), changes.rend(), [&](const Change& c) { return c.piece == piece; });
            if (last == changes.rend() || last->picture != picture) changes.push_back({piece, picture, Time::time});
        }
    }

private:
    int NumberOf(GameObject& piece) {
        for (size_t i = 0; i < seen_.size(); ++i)
            if (seen_[i].Get() == &piece) return static_cast<int>(i);
        seen_.emplace_back(&piece);
        born.push_back(Time::time);
        return static_cast<int>(seen_.size() - 1);
    }
    static std::string ScreenPicture(const MeshRenderer& renderer) {
        for (const MaterialPtr& slot : renderer.materials) {
            if (!slot || slot->name.find(SpecialPhoneEffect::ScreenTxt) == std::string::npos) continue;
            const TexturePtr picture = slot->GetTexture("_MainTex");
            if (picture == Pictures::PhoneScreen(PhoneScreenState::Normal)) return "normal";
            if (picture == Pictures::PhoneScreen(PhoneScreenState::Corrupted)) return "corrupted";
            if (picture == Pictures::PhoneScreen(PhoneScreenState::Cracked)) return "cracked";
            return "other";
        }
        return "no screen";
    }
    std::vector<Ref<GameObject>> seen_;
};

TEST_F(PlayThroughTest, APhoneScreenGlitchesAndCracksWhenPlacedAndAgainOnThePiecesOfACut) {
    folder.Write("StatData.json", R"({"SET_NAME":true})");
    StartAndLoad();
    Advance(3.5);
    auto& watcher = *app->engine().scene().CreateObject("ScreenWatcher")->AddComponent<ScreenWatcher>();
    // The crystal phone is the second glass toy.
    ASSERT_TRUE(StartToyLevel({GameModes::GlassCeramic, 1}));
    for (int i = 0; i < 600 && !knife().canCut; ++i) Advance(kFrame);
    ASSERT_TRUE(knife().canCut);
    Advance(1.0);
    ASSERT_EQ(watcher.born.size(), 1u) << "one phone on the table";
    const int phone = 0;
    const std::vector<std::string> glitch = {"corrupted", "normal", "corrupted", "cracked"};
    std::vector<std::string> placed = {"normal"};
    placed.insert(placed.end(), glitch.begin(), glitch.end());
    EXPECT_EQ(watcher.PicturesOf(phone), placed);
    // A short random wait, then a tenth of a second between pictures (to a frame).
    const double start = watcher.born[phone];
    EXPECT_GE(watcher.changes[1].time - start, SpecialPhoneEffect::kFirstDelayMin - kFrame);
    EXPECT_LE(watcher.changes[1].time - start, SpecialPhoneEffect::kFirstDelayMax + 2 * kFrame);
    for (size_t i = 2; i < placed.size(); ++i)
        EXPECT_NEAR(watcher.changes[i].time - watcher.changes[i - 1].time, 0.1, kFrame + 1e-3);

    const size_t before = watcher.changes.size();
    for (int pass = 0; pass < 6 && GameController::CURRENTSCORE == 0; ++pass) Pass();
    ASSERT_GT(GameController::CURRENTSCORE, 0) << "the phone was cut";
    Advance(1.0);
    // The cut's two halves start cracked, as the phone was; every piece still there a moment later has
    // played the glitch on its own screen (the falling half of glass may break on the table first).
    std::set<int> pieces;
    for (size_t i = before; i < watcher.changes.size(); ++i) pieces.insert(watcher.changes[i].piece);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(watcher.PicturesOf(*pieces.begin()).front(), "cracked");
    EXPECT_EQ(watcher.PicturesOf(*std::next(pieces.begin())).front(), "cracked");
    int lasting = 0;
    for (const int piece : pieces) {
        if (!watcher.Alive(piece)) continue;
        ++lasting;
        const std::vector<std::string> pictures = watcher.PicturesOf(piece);
        ASSERT_GE(pictures.size(), glitch.size());
        EXPECT_EQ(std::vector<std::string>(pictures.end() - 4, pictures.end()), glitch);
    }
    EXPECT_GE(lasting, 1);
}

TEST_F(PlayThroughTest, KineticSandMayBeFinishedFromTheSixthPiece) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::KineticSand));
    // Planes side by side, as the move buttons shift them, within the toy's sideways limit: back from the
    // middle, then forward of it.
    const int reach = static_cast<int>(std::lround(knife().Max_Offset_Z_V / knife().Z_Spacing_VerticalMode));
    ASSERT_GE(reach, 2);
    std::vector<int> steps{0};
    for (int i = 1; i <= reach; ++i) steps.push_back(-i);
    for (int i = 1; i <= reach; ++i) steps.push_back(i);
    int at = 0;
    // Pieces slide where they like, so a pass may cut nothing new: go over the planes thrice if need be.
    for (int round = 0; round < 3 * static_cast<int>(steps.size()); ++round) {
        const int step = steps[static_cast<size_t>(round) % steps.size()];
        if (GameController::KS_PIECES_CUT > 5) break;
        for (; at > step; --at) {
            knife().MoveBackward();
            Advance(0.15);
        }
        for (; at < step; ++at) {
            knife().MoveForward();
            Advance(0.15);
        }
        Advance(0.3);
        EXPECT_EQ(ui().AllowLevelFinish, GameController::KS_PIECES_CUT > 5) << GameController::KS_PIECES_CUT;
        Pass();
    }
    EXPECT_GT(GameController::KS_PIECES_CUT, 5);
    EXPECT_TRUE(ui().AllowLevelFinish);
}

TEST_F(PlayThroughTest, ASandCutThrowsGrainsOpensGrainyFacesAndItsPiecesCrumble) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(GameModes::KineticSand));
    const SandGrains& grains = *app->engine().scene().FindObjectOfType<SandGrains>(true);
    const ParticleSystem& particles = *grains.Particles;
    SwipeDown(360.0f);
    Advance(0.2);
    ASSERT_GT(GameController::KS_PIECES_CUT, 0);
    EXPECT_GE(particles.GetParticles().size(), static_cast<size_t>(grains.PuffGrains)) << "a puff out of the cut";
    EXPECT_GT(grains.crumbling(), 0u);
    for (Transform* piece : toy().transform().Children()) {
        const auto* renderer = piece->gameObject().GetComponent<MeshRenderer>();
        if (!renderer || renderer->mesh->subMeshes.size() < 2) continue;
        EXPECT_NE(renderer->materials.back()->GetTexture("_MainTex"),
                  renderer->materials.front()->GetTexture("_MainTex"))
            << "the cut face shows the broken grains, not the outside's";
    }
    Advance(1.0);
    const float table = spawner().Platform->position().y;
    for (const Particle& p : particles.GetParticles())
        EXPECT_GE(p.position.y, table - 1e-3f) << "grains lie on the table";
    EXPECT_FALSE(particles.GetParticles().empty()) << "the edges still crumble";
    Advance(4.0);
    EXPECT_EQ(grains.crumbling(), 0u);
    EXPECT_TRUE(particles.GetParticles().empty()) << "and the grains are gone";
}

TEST_F(PlayThroughTest, SlimeAndPlasticPiecesFallAsSoftBodiesAndFreeze) {
    for (GameModes mode : {GameModes::Slime, GameModes::Plastic}) {
        ASSERT_NO_FATAL_FAILURE(PlayLevel(mode));
        for (int pass = 0; pass < 6 && GameController::CURRENTSCORE == 0; ++pass) Pass();
        ASSERT_GT(GameController::CURRENTSCORE, 0) << static_cast<int>(mode);
        for (int i = 0; i < 300 && toy().GetComponentsInChildren<Softbody>().empty(); ++i) Advance(kFrame);
        ASSERT_EQ(toy().GetComponentsInChildren<Softbody>().size(), 1u);
        const Mesh& skin = *toy().GetComponentsInChildren<Softbody>()[0]->GetComponent<MeshRenderer>()->mesh;
        const double cutVolume = test::Volume(skin);
        EXPECT_LT(test::LongestEdge(skin, skin.subMeshes.size() - 1), 1.0f) << "the cut face has points inside it";
        Advance(3.0);
        EXPECT_EQ(toy().GetComponent<CollisionEventHandler>()->FallenPieces.size(), 1u) << "landed once";
        EXPECT_GT(test::Volume(skin), 0.85 * cutVolume) << "the piece kept its volume: it did not fold flat";
        Advance(4.0);
        EXPECT_TRUE(toy().GetComponentsInChildren<Softbody>().empty()) << "frozen";
    }
}

}  // namespace
}  // namespace bw
