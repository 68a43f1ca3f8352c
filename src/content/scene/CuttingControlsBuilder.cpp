// The in-level controls: the orbit joystick, the knife's move buttons, the cutting-direction switch.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneAnimations.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "cutting/CuttingPlane.h"
#include "cutting/KnifeControl.h"
#include "cutting/KnifeShortcuts.h"
#include "cutting/MoveButtonArrows.h"
#include "cutting/SpawnManager.h"
#include "cutting/VirtualJoystick.h"
#include "interface/UIController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

using namespace ui_style;

constexpr glm::vec2 kJoystickSize{340.0f, 340.0f};
constexpr glm::vec2 kKnobSize{150.0f, 150.0f};
constexpr glm::vec2 kMoveButtonSize{170.0f, 170.0f};
// Reference-layout placement: the joystick bottom left, the direction switch bottom right, the move
// buttons above the switch, all clear of the finish button below them (see the level panel).
constexpr float kControlsBottom = 190.0f;
constexpr float kEdgeMargin = 40.0f;
constexpr glm::vec2 kSwitchSize{380.0f, 110.0f};  // wide enough that the label clears the switch
constexpr glm::vec2 kMoveColumnSize{200.0f, 420.0f};
constexpr float kMoveColumnBottom = kControlsBottom + kSwitchSize.y + 30.0f;
constexpr glm::vec4 kJoystickBack{1.0f, 1.0f, 1.0f, 0.55f};
// The joystick held at full deflection turns the view 90 degrees a second (gain x sensitivity 0.75 x 2).
constexpr float kJoystickGain = 60.0f;
// The vertical cut's probe point sits just in front of the camera.

// A switch of the knife's direction gives the move buttons a short pop: they now move the knife another way,
// which their arrows show (MoveButtonArrows).
std::shared_ptr<AnimatorController> MakeMoveButtonsController() {
    constexpr float kPopSeconds = 0.25f;
    auto controller = std::make_shared<AnimatorController>();
    for (const char* state : {StringConstants::SwitchHAnimStr, StringConstants::SwitchVAnimStr}) {
        AnimationClip pop;
        pop.AddTrack(AnimatedProperty::LocalScale, "",
                     {{0.0f, glm::vec4(1.15f, 1.15f, 1.15f, 0.0f)}, {kPopSeconds, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}});
        controller->AddState(state, std::move(pop));
    }
    return controller;
}

RectTransform* ArrowOf(Button& button) { return dynamic_cast<RectTransform*>(button.transform().Find("Icon")); }

VirtualJoystick& BuildJoystick(SceneWiring& w, Transform* controls) {
    UiKit& kit = w.kit;
    RectTransform& group =
        kit.Node(controls, "Joystick", Box::At({0.0f, 0.0f}, {60.0f, kControlsBottom}, kJoystickSize));
    group.pivot = {0.0f, 0.0f};
    w.ui.JoystickCG = group.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(w.ui.JoystickCG.Get());
    Image& back = kit.Picture(&group, "JoystickBg", Box::Fill(), Pictures::Circle(), kJoystickBack);
    // The drag's formula reads the point from the lower-right corner.
    back.rectTransform()->pivot = {1.0f, 0.0f};
    Image& knob = kit.Picture(&back.transform(), "JoystickKnob", Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, kKnobSize),
                              Pictures::Circle(), kLilac);
    knob.raycastTarget = false;
    // The knob breathes while a level waits for the player's first move.
    Animator& pulse = *knob.gameObject().AddComponent<Animator>();
    pulse.SetController(MakePulseController());
    w.ui.GameModeAnimators = {&pulse};
    auto& joystick = *back.gameObject().AddComponent<VirtualJoystick>();
    joystick.BgImage = &back;
    joystick.JoystickImg = &knob;
    joystick.GC = &w.gc;
    joystick.PrimaryMultiplier = kJoystickGain;
    Image& blocker = kit.Picture(controls, "JoystickRaycastBlocker", Box::Fill(), Pictures::Circle(), glm::vec4(0.0f));
    blocker.transform().SetAsFirstSibling();
    blocker.SetEnabled(false);
    joystick.RaycastBlocker = &blocker;
    return joystick;
}

void BuildMoveButtons(SceneWiring& w, Transform* controls, SpawnManager& spawner, KnifeControl& knife) {
    UiKit& kit = w.kit;
    const Box column{{1.0f, 0.0f},
                     {1.0f, 0.0f},
                     {-kMoveColumnSize.x * 0.5f - kEdgeMargin, kMoveColumnBottom + kMoveColumnSize.y * 0.5f},
                     kMoveColumnSize,
                     {0.5f, 0.5f}};
    RectTransform& set = kit.Node(controls, "MoveButtons", column);
    auto& animator = *set.gameObject().AddComponent<Animator>();
    animator.SetController(MakeMoveButtonsController());
    spawner.MvBtnSetAnim = &animator;
    Ref<KnifeControl> k = &knife;
    Button& front = kit.IconButton(&set, "MoveFrontButton", Box::At({0.5f, 1.0f}, {0.0f, 0.0f}, kMoveButtonSize),
                                   Pictures::Icon(IconId::ArrowUp), kMint, [k] {
                                       if (k) k->MoveForward();
                                   });
    Button& back = kit.IconButton(&set, "MoveBackButton", Box::At({0.5f, 0.0f}, {0.0f, 0.0f}, kMoveButtonSize),
                                  Pictures::Icon(IconId::ArrowDown), kMint, [k] {
                                      if (k) k->MoveBackward();
                                  });
    spawner.MoveFrontButton = &front.gameObject();
    spawner.MoveBackButton = &back.gameObject();
    auto& arrows = *set.gameObject().AddComponent<MoveButtonArrows>();
    arrows.Knife = &knife;
    arrows.Cam = w.gc.GameMainCamera;
    arrows.FrontArrow = ArrowOf(front);
    arrows.BackArrow = ArrowOf(back);
    Toggle& toggle =
        kit.Switch(controls, "SwitchDirToggle", Box::At({1.0f, 0.0f}, {-kEdgeMargin, kControlsBottom}, kSwitchSize),
                   "Upright", [k](bool vertical) {
                       if (!k) return;
                       k->SwitchKnifeDirection(vertical);
                       // Pressed over the knife's area: its release must not cut the switch's glide short.
                       k->BlockPointerReleaseCode();
                   });
    spawner.SwitchDirToggle = &toggle;
    set.gameObject().SetActive(false);
    auto& shortcuts = *controls->gameObject().AddComponent<KnifeShortcuts>();
    shortcuts.SwitchDirection = &toggle.gameObject();
    shortcuts.MoveFrontButton = spawner.MoveFrontButton;
    shortcuts.MoveBackButton = spawner.MoveBackButton;
}

}  // namespace

void BuildCuttingControls(SceneWiring& w) {
    SpawnManager* spawner = w.spawner;
    KnifeControl* knife = w.knife;
    if (spawner == nullptr || knife == nullptr || !w.gc.GAME) {
        log::Error("cutting controls: build the level panel, the table and the knife first");
        return;
    }
    // The level panel's transparent card must let touches through to the knife.
    if (Transform* card = w.gc.GAME->transform().Find("Card")) {
        if (auto* image = card->GetComponent<Image>()) image->raycastTarget = false;
    }
    VirtualJoystick& joystick = BuildJoystick(w, &w.gc.GAME->transform());
    w.ui.JSAndOtherControls = {w.ui.JoystickCG};
    spawner->Joystick = &joystick;
    w.ui.VirtualJoystickScript = &joystick;
    BuildMoveButtons(w, &w.ui.PlaneControls->transform(), *spawner, *knife);
}

}  // namespace bw
