#include "content/scene/GameSceneBuilder.h"

#include <array>
#include <future>
#include <optional>

#include "content/models/ToyCatalogue.h"
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/SoundWiring.h"
#include "content/scene/ToyCardHandOver.h"
#include "content/scene/UiStyle.h"
#include "content/scene/WorldBuilder.h"
#include "content/sounds/SoundBank.h"
#include "core/GameController.h"
#include "interface/BackShortcut.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "interface/components/PortraitColumn.h"
#include "interface/components/SafeArea.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "presentation/FPSSampler.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

constexpr float kCardViewInterfaceDistance = 50.0f;

// Roots stay inactive while the scene is put together, so that no component wakes up half wired; they
// wake in creation order when the engine loads the scene.
template <class T = Transform>
GameObject& HeldRoot(Scene& scene, std::string name) {
    GameObject& root = *scene.CreateObjectWith<T>(std::move(name));
    scene.HoldRoot(root);
    return root;
}

// The interface's roots: the safe area, the portrait column in it (the whole of a phone's screen, the
// middle of a landscape window) and, in the column, the screens, which lay out above the banner.
struct InterfaceRoots {
    RectTransform& column;
    RectTransform& screens;
};

InterfaceRoots BuildCanvas(Scene& scene, GameController& gc) {
    GameObject& canvasObject = HeldRoot<RectTransform>(scene, "GameCanvas");
    Canvas& canvas = *canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = {ui_style::kReferenceWidth, ui_style::kReferenceHeight};
    // The whole reference layout fits: a landscape window scales by its height, not a blend of both sides.
    canvas.scaleMode = CanvasScaleMode::Fit;
    canvasObject.AddComponent<GraphicRaycaster>();
    gc.GCCanvas = &canvas;
    // The card view draws the interface through the interface camera, behind what stands in front of it.
    canvas.worldCamera = gc.CanvasCam.Get();
    canvas.planeDistance = kCardViewInterfaceDistance;
    UiKit kit(scene);
    RectTransform& safe = kit.Node(&canvasObject.transform(), "SafeArea", Box::Fill());
    safe.gameObject().AddComponent<SafeArea>();
    RectTransform& column = kit.Node(&safe, "ScreenColumn", Box::Fill());
    PortraitColumn& fit = *column.gameObject().AddComponent<PortraitColumn>();
    fit.MaxWidthToHeight = ui_style::kReferenceWidth / ui_style::kReferenceHeight;
    fit.Fit();
    return {column, kit.Node(&column, "Screens", Box::Fill())};
}

class GameSceneBuild : public SceneBuild {
public:
    explicit GameSceneBuild(GameSceneOptions options) : options_(options) {
        // The slow assets are made on worker threads while the parts are built: the models are read, and
        // every sound, the interface's pictures and the toy menu's sixty cards made, the pictures the build
        // places first; the clips are taken last. The toy cards are waited for by no part: they are handed
        // over as they are done.
        models_ = std::async(std::launch::async, [] { ToyCatalogue::Shared(); });
        SoundBank::Shared().PrepareInBackground();
        Pictures::PaintInterfaceAhead();
        toyCards_ = Pictures::PaintToyCardsAhead();
    }

    bool Step() override {
        if (next_ < kParts.size()) kParts[next_++](*this);
        return next_ == kParts.size();
    }
    float Progress() const override { return static_cast<float>(next_) / static_cast<float>(kParts.size()); }
    std::unique_ptr<Scene> TakeScene() override { return std::move(scene_); }

private:
    using Part = void (*)(GameSceneBuild&);

    static void Begin(GameSceneBuild& b) {
        b.scene_ = std::make_unique<Scene>("Game");
        Scene& scene = *b.scene_;
        HeldRoot(scene, "EventSystem").AddComponent<EventSystem>();
        GameObject& root = HeldRoot(scene, "GameController");
        // Added first so their Awake runs before the controller's start-up reads the switches.
        SoundManager& snd = *root.AddComponent<SoundManager>();
        UIController& ui = *root.AddComponent<UIController>();
        GameController& gc = *root.AddComponent<GameController>();
        gc.Snd.Bind(snd);
        gc.UI.Bind(ui);
        TutorialManager& tips = *root.AddComponent<TutorialManager>();
        FPSSampler& quality = *root.AddComponent<FPSSampler>();
        quality.UI.Bind(ui);
        BuildWorld(scene, HeldRoot(scene, "World"), gc, ui, quality);
        const InterfaceRoots interface = BuildCanvas(scene, gc);
        b.wiring_.emplace(SceneWiring{UiKit(scene), gc, ui, snd, interface.screens, interface.column, &tips, &quality});
        b.wiring_->root = &root;
        b.wiring_->back = root.AddComponent<BackShortcut>();
        b.wiring_->toyCards = root.AddComponent<ToyCardHandOver>();
        b.wiring_->toyCards->Expect(std::move(b.toyCards_));
    }
    static void Sounds(GameSceneBuild& b) {
        SceneWiring& w = *b.wiring_;
        WireSounds(*b.scene_, *w.root, w.snd, w.gc);
    }
    static void Clips(GameSceneBuild& b) {
        SceneWiring& w = *b.wiring_;
        WireSoundClips(w.snd, w.gc);
    }
    template <void (*Build)(SceneWiring&)>
    static void With(GameSceneBuild& b) {
        Build(*b.wiring_);
    }
    static void FrameRate(GameSceneBuild& b) {
        if (b.options_.showFrameRate) BuildFrameRateDisplay(*b.wiring_);
    }

    // In this order: later parts reach what the earlier ones built, and the links are bound last.
    static constexpr auto kParts = std::to_array<Part>({
        &Begin,
        &Sounds,
        &With<BuildLevelPanels>,
        &With<BuildTableAndKnife>,
        &With<BuildCuttingPhysics>,
        &With<BuildCuttingControls>,
        &With<BuildLevelEffects>,
        &With<BuildMenuPanels>,
        &With<BuildGalleryGrid>,
        &With<BuildPaintPanel>,
        &With<BuildToyMenu>,
        &With<BuildSettingsPanel>,
        &With<BuildTopBar>,
        &With<BuildThemesPanel>,
        &With<BuildStarChest>,
        &With<BuildRewardStage>,
        &With<BuildPausePanel>,
        &With<BuildFortuneWheel>,
        &With<BuildCardGame>,
        &With<BuildNameBox>,
        &With<BuildRatingPrompt>,
        &With<BuildSharingAndContact>,
        &With<BuildTutorial>,
        &FrameRate,
        &With<BuildSponsorBreak>,
        &With<BuildOptimisingScreen>,
        &Clips,
        &With<BindLinks>,
    });

    GameSceneOptions options_;
    std::future<void> models_;                             // waited for when the build ends
    std::vector<std::shared_future<SpritePtr>> toyCards_;  // until the hand-over takes them
    std::unique_ptr<Scene> scene_;
    std::optional<SceneWiring> wiring_;
    size_t next_ = 0;
};

}  // namespace

std::unique_ptr<SceneBuild> MakeGameSceneBuild(GameSceneOptions options) {
    return std::make_unique<GameSceneBuild>(options);
}

std::unique_ptr<Scene> BuildGameScene(GameSceneOptions options) {
    GameSceneBuild build(options);
    while (!build.Step()) {}
    return build.TakeScene();
}

}  // namespace bw
