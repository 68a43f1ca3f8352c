// The first-time tips: a small card with the mascot on each screen it explains, a hand pointing at the real
// control beside it, and in the level a hand that shows the knife's moves on the knife itself.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "customise/DefaultToyButton.h"
#include "customise/PaintScreen.h"
#include "customise/Painter.h"
#include "customise/ToyShelf.h"
#include "cutting/AnimateFingerGameplay.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/TipPointer.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "interface/components/SetChildAnimators.h"
#include "interface/components/SinMove.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Assert.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

using namespace ui_style;

constexpr glm::vec2 kCardSize{900.0f, 230.0f};
constexpr glm::vec2 kHandSize{150.0f, 150.0f};
constexpr float kMascotSize = 190.0f;
constexpr float kSwayUnits = 16.0f;  // the hand nods towards its control and back
constexpr float kSwayRadiansPerSecond = 6.0f;
constexpr float kSlideSwayUnits = 110.0f;  // the hand on the knife slides it to and fro
constexpr float kSlideRadiansPerSecond = 2.5f;
constexpr float kPressSeconds = 0.3f;
constexpr float kPressedScale = 0.8f;
constexpr glm::vec2 kBelow{0.0f, -1.0f}, kAbove{0.0f, 1.0f}, kLeft{-1.0f, 0.0f}, kRight{1.0f, 0.0f};
constexpr float kBesideToyGap = 200.0f;  // about half a toy's width on the paint screen
constexpr float kAboveKnifeGap = 40.0f;  // clear of the blade's upper edge

// The hand picture points up; the others are it turned in quarter turns.
SpritePtr HandPointing(glm::vec2 direction) {
    static const std::array<SpritePtr, 4> hands = [] {
        std::array<SpritePtr, 4> made;
        made[0] = Pictures::Icon(IconId::Hand);
        for (int turn = 1; turn < 4; ++turn) {
            const Texture& from = *made[static_cast<size_t>(turn - 1)]->texture;
            auto texture = std::make_shared<Texture>(from);
            // A quarter turn anticlockwise: (x, y) takes (y, n - 1 - x).
            for (int y = 0; y < from.height; ++y) {
                for (int x = 0; x < from.width; ++x) texture->SetPixel(x, y, from.GetPixel(y, from.width - 1 - x));
            }
            texture->MarkChanged();
            auto sprite = std::make_shared<Sprite>(*made[0]);
            sprite->texture = std::move(texture);
            made[static_cast<size_t>(turn)] = std::move(sprite);
        }
        return made;
    }();
    // Up, left, down, right: each a quarter turn anticlockwise from the one before.
    if (direction.y > 0.5f) return hands[0];
    if (direction.x < -0.5f) return hands[1];
    if (direction.y < -0.5f) return hands[2];
    return hands[3];
}

RectTransform* Named(const Transform& root, std::string_view name) {
    for (RectTransform* rect : root.gameObject().GetComponentsInChildren<RectTransform>(true)) {
        if (rect->gameObject().name == name) return rect;
    }
    return nullptr;
}

RectTransform* RectOf(GameObject* object) {
    return object != nullptr ? dynamic_cast<RectTransform*>(&object->transform()) : nullptr;
}

// A step's panel over its whole screen: a card with the mascot and a line of text. Only a picture: the
// controls around it keep their taps.
// How big a step's card reads: most have room for two lines and a large mascot.
struct CardLook {
    float mascot = kMascotSize;
    int textSize = kBodySize;
};

CanvasGroup& TipPanel(SceneWiring& w, Transform& screen, std::string name, const Box& card, MascotMood mood,
                      std::string text, CardLook look = {}) {
    UiKit& kit = w.kit;
    CanvasGroup& panel = kit.Panel(&screen, std::move(name), Box::Fill(), glm::vec4(0.0f));
    panel.gameObject().AddComponent<SetChildAnimators>();
    Image& back = kit.Rounded(&panel.transform(), "Card", card, kPanel, kPanelRadius, true);
    back.raycastTarget = false;
    Image& mascot =
        kit.Picture(&back.transform(), "Mascot", Box::At({0.0f, 0.5f}, {20.0f, 0.0f}, {look.mascot, look.mascot}),
                    Pictures::Mascot(mood), kWhite);
    mascot.rectTransform()->pivot = {0.0f, 0.5f};
    mascot.raycastTarget = false;
    Text& line = kit.Label(&back.transform(), "Text",
                           Box{{0.0f, 0.0f},
                               {1.0f, 1.0f},
                               {look.mascot * 0.5f + 20.0f, 0.0f},
                               {-look.mascot - 80.0f, -12.0f},
                               {0.5f, 0.5f}},
                           std::move(text), look.textSize, kInk);
    line.raycastTarget = false;
    return panel;
}

// A hand that stands beside `target` on the side `side` and nods towards it.
TipPointer& Pointer(SceneWiring& w, Transform& parent, std::string name, glm::vec2 side) {
    RectTransform& node = w.kit.Node(&parent, std::move(name), Box::At({0.0f, 0.0f}, {0.0f, 0.0f}, kHandSize));
    TipPointer& pointer = *node.gameObject().AddComponent<TipPointer>();
    pointer.Side = side;
    Image& hand = w.kit.Picture(&node, "Hand", Box::Fill(), HandPointing(-side), kWhite);
    hand.raycastTarget = false;
    SinMove& sway = *hand.gameObject().AddComponent<SinMove>();
    sway.magnitude = side * kSwayUnits;
    sway.frequency = kSwayRadiansPerSecond;
    return pointer;
}

TipPointer& PointAt(SceneWiring& w, Transform& parent, std::string name, RectTransform* target, glm::vec2 side) {
    BW_ASSERT(target != nullptr, "a tip points at a control that exists");
    TipPointer& pointer = Pointer(w, parent, std::move(name), side);
    pointer.Target = target;
    return pointer;
}

TipPointer& PointAtScene(SceneWiring& w, Transform& parent, std::string name, Transform& target, glm::vec3 offset,
                         glm::vec2 side) {
    TipPointer& pointer = Pointer(w, parent, std::move(name), side);
    pointer.WorldTarget = &target;
    pointer.WorldOffset = offset;
    pointer.ViewCamera = w.gc.GameMainCamera;
    return pointer;
}

// A transparent layer over a control that keeps it from being used between two steps.
void Cover(SceneWiring& w, Transform& parent, const RectTransform& control) {
    Image& cover = w.kit.Picture(&parent, "Cover", Box::Fill(), nullptr, glm::vec4(0.0f));
    RectTransform& rect = *cover.rectTransform();
    rect.SetAnchors(control.anchorMin, control.anchorMax);
    rect.pivot = control.pivot;
    rect.anchoredPosition = control.anchoredPosition;
    rect.sizeDelta = control.sizeDelta + glm::vec2(24.0f);
}

GameObject& Blocker(SceneWiring& w, Transform& screen, std::string name) {
    GameObject& blocker = w.kit.Node(&screen, std::move(name), Box::Fill()).gameObject();
    blocker.SetActive(false);
    return blocker;
}

// The finger's show of the knife's moves: it presses its controls in turn, and the presses move the knife.
using FingerMove = void (AnimateFingerGameplay::*)();

struct Press {
    const char* hand;  // path of the pointer whose hand presses
    float at;          // seconds into the loop
    FingerMove move;
};

// Each hand's presses go into one track of its own, so that one press does not hold another still.
void AddPresses(AnimationClip& clip, std::initializer_list<Press> presses) {
    std::map<std::string, std::vector<Keyframe>> tracks;
    for (const Press& press : presses) {
        std::vector<Keyframe>& keys = tracks[std::string(press.hand) + "/Hand"];
        keys.push_back({press.at - kPressSeconds, glm::vec4(1.0f), Ease::InOutQuad});
        keys.push_back({press.at, glm::vec4(kPressedScale), Ease::InOutQuad});
        keys.push_back({press.at + kPressSeconds, glm::vec4(1.0f)});
        clip.AddEvent(press.at, [move = press.move](Animator& animator) {
            if (auto* finger = animator.GetComponent<AnimateFingerGameplay>()) (finger->*move)();
        });
    }
    for (auto& [path, keys] : tracks) clip.AddTrack(AnimatedProperty::LocalScale, path, std::move(keys));
}

// Runs only while its step is open: the step's panel switches it with its other child animators.
Animator& FingerShow(GameObject& demo, CanvasGroup& panel, float loopSeconds, std::initializer_list<Press> presses,
                     std::initializer_list<const char*> visibleInTurn) {
    demo.AddComponent<AnimateFingerGameplay>();
    AnimationClip clip;
    clip.loop = true;
    clip.length = loopSeconds;
    AddPresses(clip, presses);
    // Several hands take turns: each is shown for its share of the loop.
    const float share = loopSeconds / static_cast<float>(visibleInTurn.size());
    int i = 0;
    for (const char* hand : visibleInTurn) {
        const float from = share * static_cast<float>(i++);
        std::vector<Keyframe> keys{{0.0f, glm::vec4(0.0f)}, {from, glm::vec4(1.0f)}, {from + share, glm::vec4(0.0f)}};
        if (from == 0.0f) keys.erase(keys.begin());
        if (visibleInTurn.size() > 1) clip.AddTrack(AnimatedProperty::GameObjectActive, hand, std::move(keys));
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", std::move(clip));
    Animator& animator = *demo.AddComponent<Animator>();
    animator.SetController(std::move(controller));
    panel.GetComponent<SetChildAnimators>()->ChildAnimts.emplace_back(&animator);
    return animator;
}

void BuildGalleryTips(SceneWiring& w, TutorialManager& tips) {
    UiKit& kit = w.kit;
    Transform& gallery = w.gc.GALLERY->transform();
    // The welcome: the whole screen, a tap anywhere goes on.
    CanvasGroup& welcome = kit.Panel(&gallery, "WelcomeToGallery", Box::Fill(-300.0f), glm::vec4(0.0f));
    tips.WelcomeToGalleryCG = &welcome;
    Ref<TutorialManager> manager = &tips;
    auto next = [manager] {
        if (manager) manager->Show_MakeNew();
    };
    Image& shade = kit.Picture(&welcome.transform(), "WelcomeBackdrop", Box::Fill(), nullptr,
                               glm::vec4(kShade.r, kShade.g, kShade.b, 0.3f));
    tips.WelcomeToGalleryCloseBG_1_Button = shade.gameObject().AddComponent<Button>();
    tips.WelcomeToGalleryCloseBG_1_Button->onClick.AddListener(next);
    Image& card = kit.Rounded(&welcome.transform(), "WelcomeCard",
                              Box::At({0.5f, 0.5f}, {0.0f, 60.0f}, {900.0f, 820.0f}), kPanel, kPanelRadius, true);
    tips.WelcomeToGalleryCloseBG_2_Button = card.gameObject().AddComponent<Button>();
    tips.WelcomeToGalleryCloseBG_2_Button->onClick.AddListener(next);
    Transform* c = &card.transform();
    kit.Picture(c, "Mascot", Box::At({0.5f, 1.0f}, {0.0f, 150.0f}, {320.0f, 320.0f}),
                Pictures::Mascot(MascotMood::Cheer), kWhite)
        .raycastTarget = false;
    kit.Label(c, "WelcomeTitle", Box::Row(1.0f, -170.0f, 110.0f, 40.0f), "Your gallery!", kTitleSize, kInk).bold = true;
    kit.Label(c, "WelcomeText", Box::Row(1.0f, -300.0f, 300.0f, 70.0f),
              "Every toy you paint waits for you here, ready to be cut again.", kBodySize, kInkSoft);
    Text& tap = kit.Label(c, "WelcomeTapAnywhere", Box::Row(0.0f, 60.0f, 80.0f, 40.0f), "Tap anywhere to go on",
                          kSmallSize, kPink);
    tap.bold = true;
    tips.WelcomeToGalTapAnywhereTextObj = tap.gameObject().AddComponent<CanvasGroup>();

    CanvasGroup& make = TipPanel(w, gallery, "CreateNew", Box::At({0.5f, 0.0f}, {0.0f, 590.0f}, kCardSize),
                                 MascotMood::Happy, "Let's make your first toy! Tap here to paint one.");
    tips.CreateNewCG = &make;
    PointAt(w, make.transform(), "Pointer", Named(gallery, "NewToyButton"), kAbove);
}

void BuildToyMenuTips(SceneWiring& w, TutorialManager& tips) {
    Transform& menu = w.gc.TOYSELECT->transform();
    BW_ASSERT(w.shelf != nullptr && !w.shelf->DefaultToys.empty(), "the toy menu is built before its tip");
    RectTransform* firstToy = RectOf(&w.shelf->DefaultToys.front()->gameObject());
    // A slim card below the toy cards, clear of them.
    CanvasGroup& choose =
        TipPanel(w, menu, "ChooseToy", Box::At({0.5f, 0.0f}, {0.0f, 24.0f}, {960.0f, 82.0f}), MascotMood::Wink,
                 "Pick a toy you like: the free ones are ready.", {.mascot = 78.0f, .textSize = kSmallSize});
    tips.ChooseToyCG = &choose;
    // The card itself closes the step (after a moment, so that the tap that opened it does not).
    GameObject& card = choose.transform().Find("Card")->gameObject();
    card.GetComponent<Image>()->raycastTarget = true;
    Ref<TutorialManager> manager = &tips;
    tips.ChooseToyClose_BGButton = card.AddComponent<Button>();
    tips.ChooseToyClose_BGButton->onClick.AddListener([manager] {
        if (manager) manager->Hide_ChooseToy();
    });
    PointAt(w, choose.transform(), "Pointer", firstToy, kBelow);

    GameObject& blocker = Blocker(w, menu, "ChooseToyBlocker");
    Cover(w, blocker.transform(), *Named(menu, "BackToGalleryButton"));
    PointAt(w, blocker.transform(), "Pointer", firstToy, kBelow);
    tips.ChooseToyBlocker = &blocker;
}

void BuildPaintingTips(SceneWiring& w, TutorialManager& tips) {
    BW_ASSERT(w.paintScreen != nullptr && w.paintScreen->PaintMgr, "the paint screen is built before its tips");
    Transform& screen = w.paintScreen->transform();
    const Painter& painter = *w.paintScreen->PaintMgr;
    const Box card = Box::At({0.5f, 0.0f}, {0.0f, 520.0f}, kCardSize);
    // The first colour is chosen already: the hand asks for another one.
    CanvasGroup& colour = TipPanel(w, screen, "HowToPaint", card, MascotMood::Happy, "Pick a colour you like.");
    tips.HowToPaintCG = &colour;
    PointAt(w, colour.transform(), "Pointer", Named(painter.BottomColBtnsSV->transform(), "Colour0_1"), kAbove);

    CanvasGroup& paint = TipPanel(w, screen, "PlayAfterPainting", card, MascotMood::Cheer,
                                  "Now tap the toy to paint it, then press Play.");
    tips.PlayAfterPaintingCG = &paint;
    // Beside the toy rather than on it: the hand must not hide what is to be painted.
    PointAtScene(w, paint.transform(), "Pointer", w.spawner->transform(), glm::vec3(0.0f, 0.5f, 0.0f), kRight).Gap =
        kBesideToyGap;

    // After the first stroke the hand goes to Play; going back asks first anyway, so it is left free.
    GameObject& blocker = Blocker(w, screen, "PlayAfterPaintBlocker");
    PointAt(w, blocker.transform(), "Pointer", RectOf(&w.ui.PlayAfterPaintBtn->gameObject()), kBelow);
    tips.PlayAfterPaintBlocker = &blocker;
}

void BuildLevelTips(SceneWiring& w, TutorialManager& tips) {
    UiKit& kit = w.kit;
    Transform& game = w.gc.GAME->transform();
    SpawnManager& spawner = *w.spawner;
    RectTransform* front = RectOf(spawner.MoveFrontButton.Get());
    RectTransform* back = RectOf(spawner.MoveBackButton.Get());
    const Box card = Box::At({0.5f, 1.0f}, {0.0f, -480.0f}, kCardSize);
    auto moves = [&](const char* name, const char* text) -> CanvasGroup& {
        CanvasGroup& panel = TipPanel(w, game, name, card, MascotMood::Think, text);
        GameObject& demo = kit.Node(&panel.transform(), "Finger", Box::Fill()).gameObject();
        PointAt(w, demo.transform(), "FrontHand", front, kLeft);
        PointAt(w, demo.transform(), "BackHand", back, kLeft);
        FingerShow(demo, panel, 2.4f,
                   {{"FrontHand", 0.5f, &AnimateFingerGameplay::MoveForward},
                    {"BackHand", 1.7f, &AnimateFingerGameplay::MoveBackward}},
                   {"FrontHand", "BackHand"});
        return panel;
    };
    tips.GamePlay_V_CG = &moves("GamePlay_V", "Tap the arrows to move the knife along the toy.");
    tips.GamePlay_H_CG = &moves("GamePlay_H", "Tap the arrows to raise or lower the knife.");

    CanvasGroup& flip = TipPanel(w, game, "GamePlay_Switch", card, MascotMood::Wink,
                                 "Flip the knife with this switch to cut the other way.");
    GameObject& flipDemo = kit.Node(&flip.transform(), "Finger", Box::Fill()).gameObject();
    PointAt(w, flipDemo.transform(), "SwitchHand", RectOf(&spawner.SwitchDirToggle->gameObject()), kLeft);
    FingerShow(flipDemo, flip, 3.0f,
               {{"SwitchHand", 0.6f, &AnimateFingerGameplay::RotateKnifeDirection},
                {"SwitchHand", 2.1f, &AnimateFingerGameplay::RotateKnifeDirection}},
               {"SwitchHand"});
    tips.GamePlay_Switch_CG = &flip;

    CanvasGroup& slide = TipPanel(w, game, "GamePlay_SlideKnife", card, MascotMood::Happy,
                                  "Slide your finger on the screen to move the knife through the toy.");
    TipPointer& onKnife =
        PointAtScene(w, slide.transform(), "KnifeHand", w.knife->transform(), glm::vec3(0.0f), kAbove);
    onKnife.Gap = kAboveKnifeGap;
    if (auto* sway = onKnife.transform().Find("Hand")->gameObject().GetComponent<SinMove>()) {
        sway->magnitude = {kSlideSwayUnits, 0.0f};
        sway->frequency = kSlideRadiansPerSecond;
    }
    tips.GamePlay_SlideKnife_CG = &slide;

    CanvasGroup& finish =
        TipPanel(w, game, "GamePlay_EndGame", card, MascotMood::Cheer, "Cut as much as you like, then tap Finish.");
    PointAt(w, finish.transform(), "Pointer", RectOf(&w.ui.FinishLevelButton->gameObject()), kAbove);
    tips.GamePlay_EndGame_CG = &finish;
}

}  // namespace

void BuildTutorial(SceneWiring& w) {
    BW_ASSERT(w.tips != nullptr && w.spawner != nullptr && w.knife != nullptr,
              "the tips are built after the screens, the table and the knife they explain");
    TutorialManager& tips = *w.tips;
    tips.UI = &w.ui;
    tips.Snd = &w.snd;
    tips.GC = &w.gc;
    BuildGalleryTips(w, tips);
    BuildToyMenuTips(w, tips);
    BuildPaintingTips(w, tips);
    BuildLevelTips(w, tips);
    tips.InGameOfferButtonsCG = w.inGameOffers;
}

}  // namespace bw
