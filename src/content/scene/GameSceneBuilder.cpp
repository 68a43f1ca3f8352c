#include "content/scene/GameSceneBuilder.h"

#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/SoundWiring.h"
#include "content/scene/UiStyle.h"
#include "content/scene/WorldBuilder.h"
#include "core/GameController.h"
#include "interface/NoTips.h"
#include "interface/UIController.h"
#include "interface/components/PortraitColumn.h"
#include "interface/components/SafeArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "presentation/FullQuality.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

// Roots stay inactive while the scene is put together, so that no component wakes up half wired; they
// wake in creation order once everything is set.
class HeldRoots {
public:
    template <class T = Transform>
    GameObject& Create(Scene& scene, std::string name) {
        GameObject& root = *scene.CreateObjectWith<T>(std::move(name));
        root.SetActive(false);
        roots_.push_back(&root);
        return root;
    }
    void Release() {
        for (GameObject* root : roots_) root->SetActive(true);
    }

private:
    std::vector<GameObject*> roots_;
};

// The interface's roots: the safe area, the portrait column in it (the whole of a phone's screen, the
// middle of a landscape window) and, in the column, the screens, which lay out above the banner.
struct InterfaceRoots {
    RectTransform& column;
    RectTransform& screens;
};

InterfaceRoots BuildCanvas(Scene& scene, HeldRoots& roots, GameController& gc) {
    GameObject& canvasObject = roots.Create<RectTransform>(scene, "GameCanvas");
    Canvas& canvas = *canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = {ui_style::kReferenceWidth, ui_style::kReferenceHeight};
    // The whole reference layout fits: a landscape window scales by its height, not a blend of both sides.
    canvas.scaleMode = CanvasScaleMode::Fit;
    canvasObject.AddComponent<GraphicRaycaster>();
    gc.GCCanvas = &canvas;
    UiKit kit(scene);
    RectTransform& safe = kit.Node(&canvasObject.transform(), "SafeArea", Box::Fill());
    safe.gameObject().AddComponent<SafeArea>();
    RectTransform& column = kit.Node(&safe, "ScreenColumn", Box::Fill());
    PortraitColumn& fit = *column.gameObject().AddComponent<PortraitColumn>();
    fit.MaxWidthToHeight = ui_style::kReferenceWidth / ui_style::kReferenceHeight;
    fit.Fit();
    return {column, kit.Node(&column, "Screens", Box::Fill())};
}

}  // namespace

std::unique_ptr<Scene> BuildGameScene() {
    // The toy menu shows sixty painted cards; they are painted while the rest of the scene is built.
    Pictures::PaintToyCardsAhead();
    auto scene = std::make_unique<Scene>("Game");
    HeldRoots roots;
    roots.Create(*scene, "EventSystem").AddComponent<EventSystem>();
    GameObject& root = roots.Create(*scene, "GameController");
    // Added first so their Awake runs before the controller's start-up reads the switches.
    SoundManager& snd = *root.AddComponent<SoundManager>();
    UIController& ui = *root.AddComponent<UIController>();
    GameController& gc = *root.AddComponent<GameController>();
    gc.Snd.Bind(snd);
    gc.UI.Bind(ui);
    // Until the tips and the frame-rate sampler exist: no tips, full quality.
    NoTips& tips = *root.AddComponent<NoTips>();
    FullQuality& quality = *root.AddComponent<FullQuality>();
    snd.Tuts.Bind(tips);
    WireSounds(*scene, root, snd, gc);
    BuildWorld(*scene, roots.Create(*scene, "World"), gc, ui);

    const InterfaceRoots interface = BuildCanvas(*scene, roots, gc);
    SceneWiring wiring{UiKit(*scene), gc, ui, snd, interface.screens, interface.column, &tips, &quality};
    BuildLevelPanels(wiring);
    BuildTableAndKnife(wiring);
    BuildCuttingPhysics(wiring);
    BuildCuttingControls(wiring);
    BuildMenuPanels(wiring);
    BuildGalleryGrid(wiring);
    BuildPaintPanel(wiring);
    BuildToyMenu(wiring);
    BuildSettingsPanel(wiring);
    BuildTopBar(wiring);
    BuildNameBox(wiring);
    BuildSponsorBreak(wiring);
    BindLinks(wiring);
    roots.Release();
    return scene;
}

}  // namespace bw
