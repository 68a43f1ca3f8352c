// The level's way out: its close control in the corner of the level's display and the pause panel it opens,
// which Escape and a lost focus open too.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "cutting/SpawnManager.h"
#include "interface/PauseMenu.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

using namespace ui_style;

constexpr glm::vec2 kCloseControlSize{120.0f, 120.0f};
// Left of the score card, clear of the top bar.
constexpr glm::vec2 kCloseControlCorner{40.0f, -200.0f};

// The level's close control: it pauses and asks, so that a stray tap never throws a level away.
void BuildLevelCloseControl(SceneWiring& w, PauseMenu& pause) {
    Button& button = w.kit.IconButton(&w.gc.GAME->transform(), "GalleryCloseButton",
                                      Box::At({0.0f, 1.0f}, kCloseControlCorner, kCloseControlSize),
                                      Pictures::Icon(IconId::Pause), kPanel, [p = &pause] { p->Pause(); });
    // Shown once a level is readied, hidden while a toy is painted and after the level.
    button.gameObject().SetActive(false);
    w.spawner->GalleryCloseButton = &button.gameObject();
}

}  // namespace

void BuildPausePanel(SceneWiring& w) {
    UiKit& kit = w.kit;
    CanvasGroup& popup = kit.Popup(&w.safeArea, "PAUSE", {860.0f, 900.0f}, "Paused");
    // The level's clock stands still while it shows; the panel's own animation does not.
    popup.GetComponent<Animator>()->useUnscaledTime = true;
    PauseMenu& pause = *popup.gameObject().AddComponent<PauseMenu>();
    pause.PAUSE = &popup;
    pause.UI = &w.ui;
    pause.GC = &w.gc;
    w.pause = &pause;
    Transform* card = popup.transform().Find("Card");
    kit.Picture(card, "Mascot", Box::At({0.5f, 1.0f}, {0.0f, 190.0f}, {240.0f, 240.0f}),
                Pictures::Mascot(MascotMood::Think), kWhite)
        .raycastTarget = false;
    kit.Label(card, "PauseMessage", Box::Row(1.0f, -190.0f, 140.0f, 60.0f),
              "The toy waits for you. Coins and experience you earned are kept.", kBodySize, kInkSoft);
    Button& resume = kit.TextButton(card, "ResumeButton", Box::At({0.5f, 0.0f}, {0.0f, 330.0f}, {560.0f, 140.0f}),
                                    "Keep cutting", kMint, [p = &pause] { p->Resume(); });
    AddBackControl(w, resume);
    kit.TextButton(card, "PauseGalleryButton", Box::At({0.5f, 0.0f}, {0.0f, 150.0f}, {560.0f, 140.0f}), "Gallery",
                   kLilac, [p = &pause] { p->LeaveToGallery(); });
    BuildLevelCloseControl(w, pause);
}

}  // namespace bw
