// The fortune wheel's panel: the disc with its eight sectors, the pointer, the glow ring, the spin button,
// the come-back-tomorrow sign, the coin label and the already-unlocked box.
#include <cmath>

#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"
#include "rewards/FortuneWheelManager.h"

namespace bw {
namespace {

using namespace ui_style;

// Builds the wheel popup and hands its parts to one FortuneWheelManager. BuildFortuneWheel adds
// that component first, because the helpers then write each widget they make into its fields: the
// disc and glow ring, the spin controls, and the separate box for a prize already owned. The
// manager is bound to the game controller and the ad manager last, and two buttons call back into
// it, one to open the panel and one to turn the wheel. The controller must already carry its ad
// manager and its spin button when this runs.
constexpr float kDiscSize = 800.0f;
constexpr glm::vec2 kDiscPlace{0.0f, 40.0f};
// Distance from the disc's centre to a sector's centre. A slot is 220 high, so its outer edge lies
// at 250 + 110 = 360, inside the disc's radius of 400.
constexpr float kSectorRadius = 250.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr const char* kSlowState = "Slow";
constexpr const char* kFastState = "Fast";

// What each sector shows, by the drawn angle that stops it under the pointer.
struct Sector {
    // In degrees, from the top of the disc towards the left. It sets both the place and the turn
    // of the contents in AddSectors, so changing it moves the prize on the disc.
    float angle;
    IconId icon;
    const char* label;
};
// The angles run in steps of 45 and end at 360, not 0, for the sector at the top. The labels are
// only text: changing one here changes what is drawn, not what this table tells the manager.
constexpr Sector kSectors[] = {{45, IconId::Knife, "Knife"}, {90, IconId::Coin, "250"},     {135, IconId::Sky, "Sky"},
                               {180, IconId::Coin, "160"},   {225, IconId::Table, "Table"}, {270, IconId::Coin, "130"},
                               {315, IconId::Gift, "Toy"},   {360, IconId::Coin, "80"}};

// Animation keys take four components and a scale needs three, so the last stays zero.
glm::vec4 Uniform(float s) { return {s, s, s, 0.0f}; }

// The glow ring breathes slowly at rest and quickly while the wheel turns ("fast").
std::shared_ptr<AnimatorController> GlowRingController() {
    auto controller = std::make_shared<AnimatorController>();
    // The first and last keys are equal, so the loop restarts without a jump. With 2.0 seconds and
    // 1.03 the ring is largest at 1.0 second; with 0.25 and 1.07, at 0.125 seconds.
    auto breathe = [](float seconds, float grow) {
        AnimationClip clip;
        clip.loop = true;
        clip.AddTrack(AnimatedProperty::LocalScale, "",
                      {{0.0f, Uniform(1.0f), Ease::InOutQuad},
                       {seconds * 0.5f, Uniform(grow), Ease::InOutQuad},
                       {seconds, Uniform(1.0f)}});
        return clip;
    };
    controller->AddState(kSlowState, breathe(2.0f, 1.03f));
    controller->AddState(kFastState, breathe(0.25f, 1.07f));
    // One switch drives both transitions: true leads from slow to fast, false leads back, so
    // whoever starts the spin must also clear it.
    controller->AddBool(StringConstants::GlowRing);
    controller->AddTransition({.from = kSlowState,
                               .to = kFastState,
                               .conditions = {{AnimatorCondition::Kind::BoolTrue, StringConstants::GlowRing}}});
    controller->AddTransition({.from = kFastState,
                               .to = kSlowState,
                               .conditions = {{AnimatorCondition::Kind::BoolFalse, StringConstants::GlowRing}}});
    return controller;
}

// Sector contents sit round the disc at their angle, turned so that each reads outwards.
void AddSectors(UiKit& kit, Transform* disc) {
    for (const Sector& sector : kSectors) {
        const float a = sector.angle * kDegrees;
        // At 90 degrees this gives (-250, 0), the left of the disc; at 360 it gives (0, 250),
        // right under the pointer. The minus sign makes the place turn the same way as the slot's
        // rotation below.
        const glm::vec2 place = kSectorRadius * glm::vec2(-std::sin(a), std::cos(a));
        const std::string name = "Sector" + std::to_string(static_cast<int>(sector.angle));
        RectTransform& slot = kit.Node(disc, name, Box::At({0.5f, 0.5f}, place, {200.0f, 220.0f}));
        // The same angle turns the slot about its own centre, which keeps the icon on the rim side
        // and the label on the hub side.
        slot.SetLocalEulerAngles({0.0f, 0.0f, sector.angle});
        kit.Picture(&slot, "Icon", Box::At({0.5f, 1.0f}, {0.0f, -10.0f}, {120.0f, 120.0f}), Pictures::Icon(sector.icon),
                    kWhite)
            .raycastTarget = false;
        Text& label = kit.Label(&slot, "Label", Box::At({0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 70.0f}), sector.label,
                                kBodySize, kInk);
        label.bold = true;
        label.raycastTarget = false;
    }
}

void BuildDisc(UiKit& kit, Transform* card, FortuneWheelManager& wheel) {
    // The ring is 90 wider than the disc about the same centre, so it reaches 45 beyond the edge
    // all round.
    Image& glow = kit.Picture(card, "GlowRing", Box::At({0.5f, 0.5f}, kDiscPlace, glm::vec2(kDiscSize + 90.0f)),
                              Pictures::Circle(), glm::vec4(kLemon.r, kLemon.g, kLemon.b, 0.55f));
    glow.raycastTarget = false;
    Animator& ring = *glow.gameObject().AddComponent<Animator>();
    ring.SetController(GlowRingController());
    wheel.GlowRingAnim = &ring;
    Image& disc = kit.Picture(card, "Circle", Box::At({0.5f, 0.5f}, kDiscPlace, glm::vec2(kDiscSize)),
                              Pictures::WheelDisc(), kWhite);
    disc.raycastTarget = false;
    // The sectors are children of the disc and therefore turn with it. The pointer hangs from the
    // card instead, so it stays still.
    AddSectors(kit, &disc.transform());
    wheel.Circle = &disc.gameObject();
    // The pointer over the top of the disc: a tip pointing down into the sector that wins.
    RectTransform& pointer =
        kit.Node(card, "WheelPointer", Box::At({0.5f, 0.5f}, kDiscPlace + glm::vec2(0.0f, kDiscSize * 0.5f), {90, 90}));
    Image& tip = kit.Rounded(&pointer, "Tip", Box::Fill(), kPink, 18, true);
    tip.raycastTarget = false;
    // A quarter of a right turn stands the square on its corner. Its centre is on the disc's top
    // edge, 440 above the card's centre, so the lower corner reaches into the sector beneath.
    pointer.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    kit.Picture(&pointer, "Stud", Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f}), Pictures::Circle(), kWhite)
        .raycastTarget = false;
}

// Reuses a group that the object already has, so the callers below need not know whether the kit
// has added one.
CanvasGroup& GroupOn(GameObject& object) {
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? *group : *object.AddComponent<CanvasGroup>();
}

void BuildControls(SceneWiring& w, CanvasGroup& panel, FortuneWheelManager& wheel) {
    UiKit& kit = w.kit;
    Transform* card = panel.transform().Find("Card");
    // The click handler outlives this function, so it keeps its own copy of this reference rather
    // than one to a local.
    Ref<FortuneWheelManager> manager = &wheel;
    Button& turn = kit.TextButton(card, "TurnWheelButton", Box::At({0.5f, 0.0f}, {0.0f, 70.0f}, {560.0f, 140.0f}),
                                  "Watch & spin", kPink, [manager] { manager->TurnWheel(); });
    kit.Picture(&turn.transform(), "VideoIcon", Box::At({0.0f, 0.5f}, {70.0f, 0.0f}, {80.0f, 80.0f}),
                Pictures::Icon(IconId::Video), kWhite)
        .raycastTarget = false;
    wheel.TurnButton = &turn;
    wheel.TurnButtonCG = &GroupOn(turn.gameObject());
    // The sign has the same anchor and offset as the spin button, so only one of them should show
    // at a time. It starts disabled, which leaves the button in view.
    Text& sign = kit.Label(card, "ComebackTomorrowForMoreBtn", Box::At({0.5f, 0.0f}, {0.0f, 70.0f}, {860.0f, 140.0f}),
                           "Come back tomorrow for another spin!", kBodySize, kInkSoft);
    CanvasGroup& signGroup = GroupOn(sign.gameObject());
    MyUtils::DisableCG(&signGroup);
    wheel.ComebackTomorrowForMoreBtn = &signGroup;
    wheel.CloseBtn = &GroupOn(AddCloseButton(w, panel).gameObject());
    Text& delta =
        kit.Label(card, "CoinsDeltaText", Box::At({0.5f, 0.5f}, kDiscPlace + glm::vec2(0.0f, 230.0f), {500.0f, 160.0f}),
                  "", 110, kInk);
    delta.bold = true;
    // Hidden and empty until there is an amount to show. At 40 + 230 = 270 above the card's centre
    // it lies over the upper part of the disc.
    delta.gameObject().SetActive(false);
    wheel.CoinsDeltaText = &delta;
}

void BuildAlreadyUnlockedBox(SceneWiring& w, FortuneWheelManager& wheel) {
    UiKit& kit = w.kit;
    // Hung from the safe area, not from the wheel's card, so it is a popup of its own that can be
    // shown or hidden apart from the wheel.
    CanvasGroup& box = kit.Popup(&w.safeArea, "WheelAlreadyUnlockedBox", {820.0f, 760.0f}, "Lucky you!");
    Transform* card = box.transform().Find("Card");
    Text& message =
        kit.Label(card, "AlreadyUnlockedBox_Message", Box::Row(0.5f, 70.0f, 260.0f, 50.0f), "", kBodySize, kInk);
    wheel.AlreadyUnlockedBox_Message = &message;
    kit.Picture(card, "AlreadyUnlockedCoin", Box::At({0.5f, 0.0f}, {-90.0f, 130.0f}, {120.0f, 120.0f}),
                Pictures::Icon(IconId::Coin), kWhite)
        .raycastTarget = false;
    Text& amount = kit.Label(card, "AlreadyUnlockedBox_CoinAmount",
                             Box::At({0.5f, 0.0f}, {70.0f, 130.0f}, {240.0f, 120.0f}), "", kTitleSize, kPeach);
    amount.bold = true;
    wheel.AlreadyUnlockedBox_CoinAmount = &amount;
    wheel.AlreadyUnlockedBox = &box;
}

}  // namespace

void BuildFortuneWheel(SceneWiring& w) {
    GameController& gc = w.gc;
    CanvasGroup& panel = w.kit.Popup(&w.safeArea, "FORTUNEWHEEL", {1000.0f, 1320.0f}, "Wheel of fortune");
    FortuneWheelManager& wheel = *panel.gameObject().AddComponent<FortuneWheelManager>();
    wheel.GC = &gc;
    wheel.Snd = &w.snd;
    wheel.Ads = gc.GetComponent<AdmobManager>();
    wheel.Panel = &panel;
    BuildDisc(w.kit, panel.transform().Find("Card"), wheel);
    BuildControls(w, panel, wheel);
    BuildAlreadyUnlockedBox(w, wheel);
    gc.FortuneWheel.Bind(wheel);
    // Uses the ad manager found above without a check, so that component has to be on the
    // controller before this part is built.
    wheel.Ads->FWMgr.Bind(wheel);
    Ref<FortuneWheelManager> manager = &wheel;
    gc.SpinWheelButton->GetComponent<Button>()->onClick.AddListener([manager] { manager->OpenWheelPanel(); });
}

}  // namespace bw
