// The rating prompt over everything: five stars, the feedback note for a low rating, and the notice that
// the game was rated already.
#include <string>

#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "interface/RateGame.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

using namespace ui_style;

constexpr float kStarSize = 130.0f;
constexpr float kStarGap = 16.0f;

// References to the objects just built, so a caller can keep the address of the card or the
// message in RateGame instead of searching for them by name.
struct PromptCard {
    Image& card;
    Text& message;
};

// A hidden card with the mascot over its top edge, a title and a message below it.
PromptCard Card(UiKit& kit, Transform* parent, const std::string& name, glm::vec2 size, MascotMood mood,
                std::string title, std::string message) {
    Image& card = kit.Rounded(parent, name, Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, size), kPanel, kPanelRadius, true);
    // The card starts switched off and is filled while hidden. The builders hand its object to
    // RateGame, which decides when it shows.
    card.gameObject().SetActive(false);
    Transform* c = &card.transform();
    // The mascot reaches past the card's edge; with its raycasts off, a tap on it is not caught by
    // the picture.
    kit.Picture(c, "Mascot", Box::At({0.5f, 1.0f}, {0.0f, 150.0f}, {280.0f, 280.0f}), Pictures::Mascot(mood), kWhite)
        .raycastTarget = false;
    kit.Label(c, name + "Title", Box::Row(1.0f, -160.0f, 100.0f, 40.0f), std::move(title), kHeadingSize, kInk).bold =
        true;
    Text& text =
        kit.Label(c, name + "Message", Box::Row(1.0f, -270.0f, 220.0f, 60.0f), std::move(message), kBodySize, kInkSoft);
    return {card, text};
}

void BuildStars(SceneWiring& w, RateGame& rate, Transform* card) {
    UiKit& kit = w.kit;
    // The row is centred on the card. With five stars the width is 5 * 130 + 4 * 16 = 714, so the
    // first centre is at -357 + 65 = -292, the step is 146 and the last centre is at 292.
    const float width = RateGame::kStars * kStarSize + (RateGame::kStars - 1) * kStarGap;
    Ref<RateGame> prompt = &rate;
    for (int i = 0; i < RateGame::kStars; ++i) {
        const float x = -width * 0.5f + kStarSize * 0.5f + static_cast<float>(i) * (kStarSize + kStarGap);
        Image& star = kit.Picture(card, "RateStar" + std::to_string(i + 1),
                                  Box::At({0.5f, 0.5f}, {x, -40.0f}, {kStarSize, kStarSize}),
                                  Pictures::Icon(IconId::StarOutline), kWhite);
        // The star's filled look is its child, shown for the chosen rating and the stars below it.
        kit.Picture(&star.transform(), "Filled", Box::Fill(), Pictures::Icon(IconId::Star), kWhite).raycastTarget =
            false;
        Button& button = *star.gameObject().AddComponent<Button>();
        // The rating is captured by value, because `i` is gone by the time a star is tapped. The
        // leftmost star passes 1, not 0. The Ref is tested at the tap, so an empty one makes the
        // tap do nothing.
        button.onClick.AddListener([prompt, stars = i + 1] {
            if (prompt) prompt->RateApplication(stars);
        });
        // Filled from left to right, so index n holds the button for a rating of n + 1. Building
        // in another order would break that match.
        rate.starButton.emplace_back(&button);
    }
}

void BuildStarsPanel(SceneWiring& w, RateGame& rate, Transform* root) {
    UiKit& kit = w.kit;
    Ref<RateGame> prompt = &rate;
    const PromptCard stars =
        Card(kit, root, "RateStarsPanel", {920.0f, 1040.0f}, MascotMood::Happy, "Enjoying Brindlewick?", "");
    // RateGame gets the card's object to switch on and off, and the message Text so that its
    // wording can be changed while the prompt runs.
    rate.mainStarsPanel = &stars.card.gameObject();
    rate.RateMessageTxt = &stars.message;
    Transform* c = &stars.card.transform();
    BuildStars(w, rate, c);
    // A tap on a star only reports the chosen number; the rating is confirmed by this separate
    // button, which RateGame also keeps a pointer to.
    rate.acceptButton = &kit.TextButton(c, "RateAcceptButton", Box::At({0.5f, 0.0f}, {0.0f, 250.0f}, {520.0f, 130.0f}),
                                        "Rate", kPink, [prompt] {
                                            if (prompt) prompt->AcceptRating();
                                        });
    // Escape puts the prompt off, as Later does.
    AddBackControl(w, kit.TextButton(c, "RateLaterButton", Box::At({0.0f, 0.0f}, {60.0f, 70.0f}, {300.0f, 110.0f}),
                                     "Later", kLilac, [prompt] {
                                         if (prompt) prompt->RateLater();
                                     }));
    Toggle& never = kit.Switch(c, "NeverAskAgainToggle", Box::At({1.0f, 0.0f}, {-50.0f, 70.0f}, {440.0f, 110.0f}),
                               "Don't ask", [prompt](bool on) {
                                   if (prompt) prompt->NeverAskAgain(on);
                               });
    // Sets the starting position without running the callback above; a notifying setter would call
    // NeverAskAgain(false) while the prompt is still being built.
    never.SetIsOnWithoutNotify(false);
    rate.NeverAskAgainToggle = &never;
}

// Builds the card for a low rating. Its two buttons go different ways: the mail button talks
// straight to the game controller and does not itself close the card, while Close goes through
// RateGame.
void BuildFeedbackPanel(SceneWiring& w, RateGame& rate, Transform* root) {
    UiKit& kit = w.kit;
    Ref<RateGame> prompt = &rate;
    const PromptCard feedback = Card(kit, root, "RateFeedbackPanel", {900.0f, 820.0f}, MascotMood::Think, "Thank you!",
                                     "What would make the game better for you? We read every note.");
    rate.badFeedbadPanel = &feedback.card.gameObject();
    Transform* c = &feedback.card.transform();
    kit.TextButton(c, "FeedbackMailButton", Box::At({0.5f, 0.0f}, {0.0f, 210.0f}, {520.0f, 130.0f}), "Write to us",
                   kSky, [gc = &w.gc] { gc->ContactByEmail(); });
    // This card has its own back control, as the stars card has with Later, so going back here
    // runs CloseBadFeedbackPanel and not RateLater.
    AddBackControl(w, kit.TextButton(c, "FeedbackCloseButton", Box::At({0.5f, 0.0f}, {0.0f, 60.0f}, {360.0f, 110.0f}),
                                     "Close", kLilac, [prompt] {
                                         if (prompt) prompt->CloseBadFeedbackPanel();
                                     }));
}

// The notice for a player who rated already, who may still rate again from it.
void BuildAlreadyRated(SceneWiring& w, RateGame& rate) {
    UiKit& kit = w.kit;
    // The notice hangs on the safe area, beside the prompt's root and not under it, so it can show
    // while the prompt's cards and shade are hidden.
    CanvasGroup& notice =
        kit.Panel(&w.safeArea, "AlreadyRatedPanel", Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 380.0f}), kPanel);
    // The content goes under the panel's child named "Card". The result is used without a null
    // check, so the name must stay the one the kit gives that child.
    Transform* card = notice.transform().Find("Card");
    card->GetComponent<Image>()->raycastTarget = false;
    kit.Label(card, "AlreadyRatedText", Box::Row(1.0f, -40.0f, 160.0f, 40.0f),
              "You rated Brindlewick already. Thank you!", kBodySize, kInk)
        .raycastTarget = false;
    // The notice is closed before the prompt is asked to start over. The panel and the prompt are
    // held as Refs, the UI controller as a plain pointer that must outlive the button.
    kit.TextButton(card, "RateAgainButton", Box::At({0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 110.0f}), "Rate again",
                   kLilac, [prompt = Ref<RateGame>(&rate), ui = &w.ui, panel = Ref<CanvasGroup>(&notice)] {
                       ui->CloseNormalPanel(panel.Get());
                       if (prompt) prompt->RateUsButton();
                   });
    rate.AlreadyRatedPanel = &notice;
}

}  // namespace

// Builds the whole prompt under one root that carries RateGame, and fills that component's fields
// as the parts are made. The wiring gets its pointer to the prompt last, when the fields are set.
void BuildRatingPrompt(SceneWiring& w) {
    UiKit& kit = w.kit;
    RectTransform& root = kit.Node(&w.safeArea, "RatingPrompt", Box::Fill());
    RateGame& rate = *root.gameObject().AddComponent<RateGame>();
    rate.UI = &w.ui;
    rate.GC = &w.gc;
    Ref<RateGame> prompt = &rate;
    // The negative margin takes the shade 200 units beyond the safe area on each side, so no
    // unshaded strip is left along the screen's edge. It is made before the cards and so comes
    // first among the root's children.
    Image& blocker = kit.Picture(&root, "RateRaycastBlocker", Box::Fill(-200.0f), nullptr, kShade);
    blocker.gameObject().AddComponent<Button>()->onClick.AddListener([prompt] {
        if (prompt) prompt->CloseThroughRaycastBlocker();
    });
    blocker.gameObject().SetActive(false);
    rate.RaycastBlocker = &blocker.gameObject();
    BuildStarsPanel(w, rate, &root);
    BuildFeedbackPanel(w, rate, &root);
    BuildAlreadyRated(w, rate);
    w.rating = &rate;
}

}  // namespace bw
