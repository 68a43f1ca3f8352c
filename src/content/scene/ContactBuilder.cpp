// The share form's control, the settings' rate, contact and privacy controls, and the notice that confirms
// a share or says where to write when no mail program opened.
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/FirebaseLogger.h"
#include "core/GameController.h"
#include "interface/RateGame.h"
#include "platform/core/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

using namespace ui_style;

// Adds controls to popups that exist already and creates the notice. BuildSharingAndContact checks
// that the share form, the settings and the rating prompt are there, then runs the three builders,
// which place their controls on a popup's Card child. The buttons act through the game controller
// or the rating prompt, and Logged gives them a further listener for the log event.
constexpr glm::vec2 kPillSize{270.0f, 100.0f};

// The control logs `event` when used, as every control that counts for the makers does.
Button& Logged(Button& button, const char* event) {
    // The logger sits on the button's own object, so the two live and go together. The same button
    // is returned, so a call can wrap the one that creates it.
    FirebaseLogger& logger = *button.gameObject().AddComponent<FirebaseLogger>();
    logger.NameOfLog = event;
    button.onClick.AddListener([log = Ref<FirebaseLogger>(&logger)] {
        if (log) log->FirebaseLogEvent();
    });
    return button;
}

void BuildShareControl(SceneWiring& w) {
    Transform* card = w.gc.SHAREGAME->transform().Find("Card");
    Button& share =
        w.kit.TextButton(card, "ShareGameLinkButton", Box::At({0.5f, 0.0f}, {0.0f, 60.0f}, {560.0f, 130.0f}), "Share",
                         kSky, [gc = &w.gc] { gc->ShareGameLink(); });
    Logged(share, "Share Game Link Button");
}

void BuildSettingsControls(SceneWiring& w) {
    Transform* card = w.settings->transform().Find("Card");
    auto pill = [&](const char* name, float x, const char* label, std::function<void()> onClick) -> Button& {
        return w.kit.TextButton(card, name, Box::At({0.5f, 0.0f}, {x, 50.0f}, kPillSize), label, kLilac,
                                std::move(onClick));
    };
    // One pill and a gap of 20 make 290, so the three sit at -290, 0 and 290 and span 850 in all.
    const float step = kPillSize.x + 20.0f;
    Logged(pill("RateUsButton", -step, "Rate us",
                [rate = Ref<RateGame>(w.rating)] {
                    if (rate) rate->RateGameFromSettings();
                }),
           "Rate Us Button");
    Logged(pill("ContactUsButton", 0.0f, "Contact", [gc = &w.gc] { gc->ContactByEmail(); }), "Contact Us Button");
    Logged(pill("PrivacyPolicyButton", step, "Privacy", [gc = &w.gc] { gc->VisitPrivacyPolicy(); }),
           "Privacy Policy Button");
}

void BuildNotice(SceneWiring& w) {
    UiKit& kit = w.kit;
    CanvasGroup& notice =
        kit.Panel(&w.safeArea, "NOTICE", Box::At({0.5f, 0.0f}, {0.0f, 300.0f}, {880.0f, 150.0f}), kInk);
    Transform* card = notice.transform().Find("Card");
    // With raycasts off here and on the text, the notice lets taps through to what lies under it.
    card->GetComponent<Image>()->raycastTarget = false;
    Text& text = kit.Label(card, "NoticeTxt", Box::Fill(24.0f), "", kBodySize, kWhite);
    text.raycastTarget = false;
    // The text starts empty; the controller gets both panel and text, so that the message can be
    // written later.
    w.gc.NOTICE = &notice;
    w.gc.NoticeTxt = &text;
}

}  // namespace

void BuildSharingAndContact(SceneWiring& w) {
    // The builders below dereference the form and the settings, so those must come earlier in the
    // build order.
    BW_ASSERT(w.gc.SHAREGAME && w.settings != nullptr && w.rating != nullptr,
              "the share form, the settings and the rating prompt are built first");
    BuildShareControl(w);
    BuildSettingsControls(w);
    BuildNotice(w);
}

}  // namespace bw
