// The first start's name box over a white layer that fades the game in.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneAnimations.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {

using namespace ui_style;

// Builds a white layer that fades the game in and, over it, the box that asks a new player's name.
// The layer is shown at once, while the box stays hidden with its animator off until that is
// enabled through gc.InitialNameBoxAnim. Each change in the input runs CheckNameValidity, and the
// done button runs SetPlayerName. The layer is created before the box, so the box is drawn on top
// of it.
void BuildNameBox(SceneWiring& w) {
    UiKit& kit = w.kit;
    GameController& gc = w.gc;

    // No picture is given, so the layer is plain white.
    Image& fade = kit.Backdrop(&w.safeArea, "FadeIn", nullptr, kWhite);
    // Covers the first frames and fades the game in; the first start holds it while the name is asked.
    CanvasGroup& fadeGroup = *fade.gameObject().AddComponent<CanvasGroup>();
    MyUtils::EnableCG(&fadeGroup);
    Animator& fadeAnim = *fade.gameObject().AddComponent<Animator>();
    fadeAnim.SetController(MakeFadeInController(&fadeGroup));
    gc.FadeInImg = &fade;
    gc.FadeInCG = &fadeGroup;
    gc.FadeInAnim = &fadeAnim;

    RectTransform& box =
        kit.Node(&w.safeArea, "InitialNameBox", Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1000.0f}));
    // Invisible until its animator is switched on, so a returning player never sees it.
    CanvasGroup& boxGroup = *box.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(&boxGroup);
    Animator& boxAnim = *box.gameObject().AddComponent<Animator>();
    boxAnim.SetController(MakeNameBoxController(&boxGroup));
    // Left on, the animator would play the box at every start; enabling it is what brings the box
    // up.
    boxAnim.SetEnabled(false);
    gc.InitialNameBoxObj = &box.gameObject();
    gc.InitialNameBoxAnim = &boxAnim;
    kit.Rounded(&box, "Card", Box::Fill(), kPanel, kPanelRadius, true);
    kit.Picture(&box, "Mascot", Box::At({0.5f, 1.0f}, {0.0f, 170.0f}, {340.0f, 340.0f}),
                Pictures::Mascot(MascotMood::Happy), kWhite)
        .raycastTarget = false;
    kit.Label(&box, "Welcome", Box::Row(1.0f, -180.0f, 110.0f, 40.0f), "Welcome!", kTitleSize, kInk).bold = true;
    kit.Label(&box, "AskName", Box::Row(1.0f, -300.0f, 120.0f, 60.0f), "What should we call you?", kBodySize, kInkSoft);
    InputField& input = kit.TextInput(&box, "NameInput", Box::Row(0.5f, -20.0f, 140.0f, 90.0f), "Your name");
    // The limit comes from the controller's own constant, so the field stops where the
    // controller's name length does.
    input.characterLimit = static_cast<int>(GameController::kPlayerNameLength);
    input.onValueChanged.AddListener([controller = &gc](const std::string&) { controller->CheckNameValidity(); });
    gc.InitialNameInput = &input;
    gc.NameProblemTxt =
        &kit.Label(&box, "NameProblemTxt", Box::Row(0.5f, -130.0f, 70.0f, 90.0f), "", kSmallSize, kPink);
    gc.NameDoneButton = &kit.TextButton(&box, "NameDoneButton", Box::At({0.5f, 0.0f}, {0.0f, 80.0f}, {560.0f, 150.0f}),
                                        "Let's play!", kPink, [controller = &gc] { controller->SetPlayerName(); });
    // Nothing has been typed yet, so the button starts off; the controller holds it and hears of
    // each change in the field.
    gc.NameDoneButton->interactable = false;
}

}  // namespace bw
