/*
 * Builds the start-up scene in one call and returns it as an owned Scene. BuildIntroScene makes
 * the event system, the canvas and the Intro component, then hangs the pictures, texts and bar
 * under the portrait column that BuildCanvas returns. What Intro works on (background list,
 * background image and group, bar fill, loading line) is handed to it through plain fields before
 * the scene is returned. IntroSceneBuild offers the same call as a build of one step.
 */
#include "content/scene/IntroSceneBuilder.h"

#include <future>
#include <vector>

#include "content/pictures/Pictures.h"
#include "content/scene/SceneAnimations.h"
#include "content/scene/UiKit.h"
#include "content/scene/UiStyle.h"
#include "core/Intro.h"
#include "interface/components/PercentageUpdate.h"
#include "interface/components/PortraitColumn.h"
#include "interface/components/SafeArea.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

using namespace ui_style;

constexpr glm::vec2 kBarSize{760.0f, 130.0f};
constexpr float kBarY = 300.0f;
constexpr glm::vec4 kSideSkyTop{0.66f, 0.86f, 0.98f, 1.0f};
constexpr glm::vec4 kSideSkyBottom{0.83f, 0.76f, 0.96f, 1.0f};

// The four pictures at once, each on a thread of its own: the first frame waits for the slowest only.
std::vector<SpritePtr> Backgrounds() {
    std::vector<std::future<SpritePtr>> painting;
    for (int i = 0; i < Pictures::kLoadingBackgroundCount; ++i) {
        // The async policy forces a thread for each picture; the default one may put the work off
        // until get(). The index is captured by value because the loop goes on changing it.
        painting.push_back(std::async(std::launch::async, [i] { return Pictures::LoadingBackground(i); }));
    }
    std::vector<SpritePtr> backgrounds;
    // Results are collected in the order of launch, so entry i is picture i whichever thread
    // finishes first.
    for (auto& picture : painting) backgrounds.push_back(picture.get());
    return backgrounds;
}

// The portrait column the scene lays out in (the whole of a phone's screen, the middle of a landscape
// window), over a soft sky that fills the sides.
RectTransform& BuildCanvas(Scene& scene, UiKit& kit) {
    GameObject& canvasObject = *scene.CreateObjectWith<RectTransform>("IntroCanvas");
    // Held before its components are added, so that they are all in place when the root wakes.
    scene.HoldRoot(canvasObject);
    Canvas& canvas = *canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = {kReferenceWidth, kReferenceHeight};
    canvas.scaleMode = CanvasScaleMode::Fit;
    canvasObject.AddComponent<GraphicRaycaster>();
    RectTransform& safe = kit.Node(&canvasObject.transform(), "SafeArea", Box::Fill());
    safe.gameObject().AddComponent<SafeArea>();
    Image& sides = kit.Picture(&safe, "Sides", Box::Fill(), Pictures::Gradient(kSideSkyTop, kSideSkyBottom), kWhite);
    sides.preserveAspect = false;
    // The sky covers the whole safe area, so it is kept from catching taps.
    sides.raycastTarget = false;
    RectTransform& column = kit.Node(&safe, "Column", Box::Fill());
    PortraitColumn& fit = *column.gameObject().AddComponent<PortraitColumn>();
    // The widest shape allowed is the ratio of the canvas's own reference resolution, so the
    // column and the canvas scaling agree.
    fit.MaxWidthToHeight = kReferenceWidth / kReferenceHeight;
    fit.Fit();
    return column;
}

void BuildBar(UiKit& kit, Transform* safe, Intro& intro) {
    // The click handler keeps this Ref and tests it before the call, so an empty one makes the tap
    // do nothing.
    Ref<Intro> self = &intro;
    // The bar is the control that goes on: a tap does nothing until it is full and reads "Play".
    Button& play =
        kit.TextButton(safe, "IntroPlay", Box::At({0.5f, 0.0f}, {0.0f, kBarY}, kBarSize), "", kPanel, [self] {
            if (self) self->ChangeScene();
        });
    Image& fill = kit.FillBar(&play.transform(), "LoadingBar", Box::Fill(18.0f), kMint);
    // Intro and PercentageUpdate get the same fill image, so the bar and the number shown on it
    // cannot drift apart.
    intro.Filler = &fill;
    Transform* label = play.transform().Find("Label");
    // The fill was added after the button's label and would cover it; moving the label to the end
    // puts the text on top.
    label->SetAsLastSibling();
    auto& percentage = *play.gameObject().AddComponent<PercentageUpdate>();
    percentage.Filler = &fill;
    percentage.Percentage = label->GetComponent<Text>();
    percentage.Percentage->color = kInk;
    percentage.Percentage->text = "0%";

    // The offset is 300 + 130 + 30 = 460 with the present constants, so the line follows the bar
    // when its place or height changes.
    Text& loading = kit.Label(safe, "Loading", Box::Row(0.0f, kBarY + kBarSize.y + 30.0f, 70.0f, 100.0f),
                              "Getting the toys ready...", kBodySize, kInk);
    loading.bold = true;
    loading.gameObject().AddComponent<Animator>()->SetController(MakePulseController());
    intro.loading = &loading.gameObject();
}

class IntroSceneBuild : public SceneBuild {
public:
    // The first call builds the whole scene and later calls keep it. TakeScene moves it out, after
    // which Progress reads 0 again and another Step would build a new scene, so it is taken last.
    bool Step() override {
        if (!scene_) scene_ = BuildIntroScene();
        return true;
    }
    float Progress() const override { return scene_ ? 1.0f : 0.0f; }
    std::unique_ptr<Scene> TakeScene() override { return std::move(scene_); }

private:
    std::unique_ptr<Scene> scene_;
};

}  // namespace

std::unique_ptr<SceneBuild> MakeIntroSceneBuild() { return std::make_unique<IntroSceneBuild>(); }

std::unique_ptr<Scene> BuildIntroScene() {
    auto scene = std::make_unique<Scene>("Intro");
    UiKit kit(*scene);
    GameObject& events = *scene->CreateObject("EventSystem");
    scene->HoldRoot(events);
    events.AddComponent<EventSystem>();
    RectTransform& safe = BuildCanvas(*scene, kit);
    GameObject& root = *scene->CreateObject("Intro");
    scene->HoldRoot(root);
    Intro& intro = *root.AddComponent<Intro>();

    Image& background = kit.Picture(&safe, "Background", Box::Fill(-120.0f), nullptr, kWhite);
    background.preserveAspect = false;
    background.raycastTarget = false;
    intro.BGs = Backgrounds();
    // front() needs at least one picture, so kLoadingBackgroundCount must not be zero.
    background.sprite = intro.BGs.front();
    intro.BGImage = &background;
    intro.BGImageCG = background.gameObject().AddComponent<CanvasGroup>();

    kit.Picture(&safe, "Mascot", Box::At({0.5f, 0.5f}, {0.0f, 260.0f}, {520.0f, 520.0f}),
                Pictures::Mascot(MascotMood::Cheer), kWhite)
        .raycastTarget = false;
    Text& title = kit.Label(&safe, "Title", Box::Row(0.5f, -120.0f, 170.0f, 40.0f), "Brindlewick", 118, kInk);
    title.bold = true;
    kit.Label(&safe, "Tagline", Box::Row(0.5f, -250.0f, 80.0f, 60.0f), "Cut, paint and collect the softest toys",
              kBodySize, kInkSoft);
    BuildBar(kit, &safe, intro);
    return scene;
}

}  // namespace bw
