/*
 * Provides the pieces that several panel builders share: a popup's close button, the box offered
 * for a locked item, and the registration of controls with the back shortcut. The box is assembled
 * on the popup's "Card" child and gets its close button from the same helper as other popups,
 * which in turn registers that button. Callbacks keep references to the components they need, not
 * to the wiring. `w.back` has to be set before a close button is added.
 */
#include "content/scene/SceneWiring.h"

#include "content/pictures/Pictures.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "interface/BackShortcut.h"
#include "interface/UIController.h"
#include "interface/components/Shake.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/AdmobManager.h"

namespace bw {

Button& AddCloseButton(SceneWiring& w, CanvasGroup& popup) {
    // Looked up by name, so the popup has to come from a kit call that creates a child called
    // "Card".
    Transform* card = popup.transform().Find("Card");
    Ref<CanvasGroup> panel = &popup;
    Button& close = w.kit.IconButton(
        card, popup.gameObject().name + "CloseButton", Box::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {110.0f, 110.0f}),
        Pictures::Icon(IconId::Close), ui_style::kPink, [ui = &w.ui, panel] { ui->CloseNormalPanel(panel.Get()); });
    AddBackControl(w, close);
    return close;
}

UnlockBox BuildUnlockBox(SceneWiring& w, const std::string& panelName, const std::string& item,
                         const std::string& title, const std::string& text, SpritePtr picture, int reward) {
    using namespace ui_style;
    UiKit& kit = w.kit;
    CanvasGroup& box = kit.Popup(&w.safeArea, panelName, {860.0f, 920.0f}, title);
    AddCloseButton(w, box);
    Transform* card = box.transform().Find("Card");
    Image& shown = kit.Picture(card, "Locked" + item + "Picture",
                               Box::At({0.5f, 1.0f}, {0.0f, -150.0f}, {260.0f, 260.0f}), std::move(picture), kWhite);
    shown.raycastTarget = false;
    kit.Label(card, "Locked" + item + "Text", Box::Row(1.0f, -430.0f, 110.0f, 60.0f), text, kBodySize, kInkSoft);
    // Fetched once from the controller's object and copied into both callbacks; if the component
    // was not there at build time, both buttons do nothing.
    Ref<AdmobManager> ads = w.gc.GetComponent<AdmobManager>();
    Button& buy = kit.TextButton(card, "Buy" + item + "WithCoinsButton",
                                 Box::At({0.5f, 0.0f}, {0.0f, 220.0f}, {560.0f, 130.0f}), "", kLemon, [ads, reward] {
                                     // `reward` is captured by value, so the number given to the
                                     // builder is what both buttons pass on.
                                     if (ads) ads->PurchaseItemUsingCoins(reward);
                                 });
    buy.gameObject().AddComponent<Shake>();  // when the coins are not enough
    // The icon lies on top of the button, so it is taken out of hit testing and the tap reaches
    // the button beneath.
    kit.Picture(&buy.transform(), "Coin", Box::At({0.0f, 0.5f}, {30.0f, 0.0f}, {90.0f, 90.0f}),
                Pictures::Icon(IconId::Coin), kWhite)
        .raycastTarget = false;
    Button& video =
        kit.TextButton(card, "Unlock" + item + "VideoButton", Box::At({0.5f, 0.0f}, {0.0f, 60.0f}, {560.0f, 130.0f}),
                       "Watch a video", kMint, [ads, reward] {
                           if (ads) ads->PrepareAndShowRewardedVideoType(reward);
                       });
    kit.Picture(&video.transform(), "VideoIcon", Box::At({0.0f, 0.5f}, {30.0f, 0.0f}, {90.0f, 90.0f}),
                Pictures::Icon(IconId::Video), kWhite)
        .raycastTarget = false;
    // The buy button was made with an empty text, so the caller has to write the price through
    // `cost`. The lookup relies on TextButton naming its text child "Label". The result holds
    // references only; the scene objects must outlive it.
    return {box, *buy.transform().Find("Label")->GetComponent<Text>(), shown};
}

// Appends, so the list keeps the build order that decides which control counts as lying on top.
void AddBackControl(SceneWiring& w, Button& control) { w.back->BackControls.emplace_back(&control.gameObject()); }

}  // namespace bw
