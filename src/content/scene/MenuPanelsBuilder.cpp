// The menu side of the interface: the gallery, the toy choice, the share and daily-task boxes.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

using namespace ui_style;

// Builds the gallery, the toy choice, the share box and the daily-task box, and leaves pointers to
// them and to their changing parts in GameController and UIController. The button handlers reach
// the panels through those fields at the moment of the press, so the gallery's handlers can name
// panels that are built after it. Gallery and toy choice replace each other, while the share and
// daily boxes open with the gallery left open beneath. Handlers hold the controllers by plain
// pointer, so the controllers must outlive the buttons.
constexpr float kMenuTop = 230.0f;  // below the top bar
constexpr float kRoundButton = 150.0f;
constexpr float kRoundButtonStep = 200.0f;  // between the centres of the gallery's round buttons

Box MenuArea() {
    Box box = Box::Fill();
    // The box stretches with its parent, so the size is what is taken off: 48 in width (24 a side)
    // and 230 + 24 = 254 in height. Moving the centre down by 115 leaves 127 + 115 = 242 above the
    // panel and 127 - 115 = 12 below it.
    box.size = {-48.0f, -kMenuTop - 24.0f};
    box.position = {0.0f, -kMenuTop / 2.0f};
    return box;
}

// A round menu button that is shown and hidden like a panel.
CanvasGroup& RoundButton(SceneWiring& w, Transform* parent, const char* name, float x, IconId icon, glm::vec4 color,
                         std::function<void()> onClick) {
    // Hung from the middle of the parent's bottom edge, so x counts from the centre line. Buttons
    // 150 wide at a step of 200 leave gaps of 50.
    Button& button = w.kit.IconButton(parent, name, Box::At({0.5f, 0.0f}, {x, 40.0f}, {kRoundButton, kRoundButton}),
                                      Pictures::Icon(icon), color, std::move(onClick));
    return w.kit.MakePanel(button.gameObject());
}

// The "ready again in a day" badge on a daily button.
CanvasGroup& DailyBadge(SceneWiring& w, CanvasGroup& button, const char* name) {
    Image& badge = w.kit.Picture(&button.transform(), name, Box::At({1.0f, 1.0f}, {10.0f, 10.0f}, {64.0f, 64.0f}),
                                 Pictures::Icon(IconId::Clock), kWhite);
    // The badge lies over the button's corner; if it took taps itself, it would keep them from the
    // button there.
    badge.raycastTarget = false;
    CanvasGroup& group = *badge.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(&group);
    return group;
}

void BuildGallery(SceneWiring& w) {
    UiKit& kit = w.kit;
    GameController& gc = w.gc;
    CanvasGroup& gallery = kit.Panel(&w.safeArea, "GALLERY", MenuArea(), kPanel);
    gc.GALLERY = &gallery;
    Transform* root = &gallery.transform();
    kit.Label(root, "GalleryTitle", Box::Row(1.0f, -30.0f, 110.0f, 40.0f), "My Toys", kTitleSize, kInk).bold = true;
    kit.TextButton(root, "NewToyButton", Box::Row(0.0f, 240.0f, 150.0f, 140.0f), "Paint a new toy", kPink,
                   [ui = &w.ui, gc = &w.gc, tips = w.tips] {
                       ui->CloseNormalPanel(gc->GALLERY.Get());
                       // TOYSELECT is still unset when this handler is made, as BuildToySelect
                       // runs later; the field is read only at the press.
                       ui->OpenNormalPanel(gc->TOYSELECT.Get());
                       tips->Show_ChooseToy();
                   });
    gc.ShareToFriendButton = &RoundButton(w, root, "ShareToFriendButton", -2.0f * kRoundButtonStep, IconId::Share, kSky,
                                          [ui = &w.ui, gc = &w.gc] { ui->OpenNormalPanel(gc->SHAREGAME.Get()); });
    // The card game and the wheel open their games once those are built (BuildCardGame, BuildFortuneWheel); the daily
    // check decides whether they can be used.
    gc.PlayCardsButton = &RoundButton(w, root, "PlayCardsButton", -kRoundButtonStep, IconId::Cards, kPeach, nullptr);
    // The button's group must be stored first, since the badge is built from that field.
    gc.Cards24Icon = &DailyBadge(w, *gc.PlayCardsButton, "Cards24Icon");
    RoundButton(w, root, "DailyTasksButton", 0.0f, IconId::Trophy, kLilac, [ui = &w.ui, gc = &w.gc] {
        ui->OpenNormalPanel(ui->DAILYTASKS.Get());
        // The box is built once with fixed starting texts, so its state is brought up to date at
        // each opening from here.
        gc->UpdateDailyBox();
    });
    gc.SpinWheelButton = &RoundButton(w, root, "SpinWheelButton", kRoundButtonStep, IconId::Wheel, kMint, nullptr);
    gc.Wheel24Icon = &DailyBadge(w, *gc.SpinWheelButton, "Wheel24Icon");
    RoundButton(w, root, "StarChestButton", 2.0f * kRoundButtonStep, IconId::Chest, kLemon,
                [ui = &w.ui, gc = &w.gc] { ui->OpenNormalPanel(gc->STARCHESTBOX.Get()); });
}

void BuildDailyTasks(SceneWiring& w) {
    UiKit& kit = w.kit;
    GameController& gc = w.gc;
    CanvasGroup& box = kit.Popup(&w.safeArea, "DAILYTASKS", {920.0f, 1100.0f}, "Daily tasks");
    w.ui.DAILYTASKS = &box;
    Transform* card = box.transform().Find("Card");
    // Rows and controller arrays share the index, so the order of the texts must match the
    // controller's tasks. Raising kDailyTasks without adding a text leaves a null pointer at the
    // end, which the label would then be given.
    const char* tasks[GameController::kDailyTasks] = {"Finish 3 levels", "Finish 6 levels", "Watch one video"};
    for (int i = 0; i < GameController::kDailyTasks; ++i) {
        const std::string n = std::to_string(i);
        // Rows are 190 high and start 220 apart, at -190, -410 and -630, which leaves 30 between
        // them.
        Image& row =
            kit.Rounded(card, "Task" + n, Box::Row(1.0f, -190.0f - 220.0f * static_cast<float>(i), 190.0f, 40.0f),
                        kCream, 36, false);
        row.raycastTarget = false;
        Transform* r = &row.transform();
        kit.Label(r, "TaskText" + n, Box::At({0.0f, 1.0f}, {30.0f, -20.0f}, {520.0f, 70.0f}), tasks[i], kBodySize, kInk)
            .alignment = TextAnchor::MiddleLeft;
        gc.ChallengeProgressSlider[i] =
            &kit.FillBar(r, "TaskProgress" + n, Box::At({0.0f, 0.0f}, {30.0f, 36.0f}, {520.0f, 30.0f}), kMint);
        // This text and the paid one below take the same place in the row, so they are kept in
        // separate arrays to be switched in turn.
        gc.Challenge_ToRewardText[i] =
            &kit.Label(r, "TaskReward" + n, Box::At({1.0f, 0.5f}, {-30.0f, 0.0f}, {260.0f, 80.0f}), "+100",
                       kHeadingSize, kPeach)
                 .gameObject();
        gc.Challenge_RewardedText[i] =
            &kit.Label(r, "TaskRewarded" + n, Box::At({1.0f, 0.5f}, {-30.0f, 0.0f}, {260.0f, 80.0f}), "Paid", kBodySize,
                       kInkSoft)
                 .gameObject();
        gc.ChallengeDoneTick[i] =
            &kit.Picture(r, "TaskTick" + n, Box::At({1.0f, 0.5f}, {-300.0f, 0.0f}, {90.0f, 90.0f}),
                         Pictures::Icon(IconId::Check), kWhite)
                 .gameObject();
        gc.ChallengeDoneTick[i]->SetActive(false);
        gc.ChallengeRewardEffect[i] =
            &kit.Picture(r, "TaskCoins" + n, Box::At({1.0f, 0.5f}, {-140.0f, 60.0f}, {110.0f, 110.0f}),
                         Pictures::Icon(IconId::Coin), kWhite)
                 .gameObject();
        gc.ChallengeRewardEffect[i]->SetActive(false);
    }
    gc.AllChallengesCompleted = &kit.Label(card, "AllChallengesCompleted", Box::Row(0.0f, 200.0f, 90.0f, 60.0f),
                                           "All done for today. Well cut!", kBodySize, kMint)
                                     .gameObject();
    gc.AllChallengesCompleted->SetActive(false);
    Ref<CanvasGroup> panel = &box;
    // Slot 0 is the popup's usual close button and slot 1 the OK button; both are for the same
    // box.
    gc.CloseDailyTasksButton[0] = &AddCloseButton(w, box);
    gc.CloseDailyTasksButton[1] =
        &kit.TextButton(card, "DailyTasksOkButton", Box::At({0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 130.0f}), "OK", kPink,
                        [ui = &w.ui, panel] { ui->CloseNormalPanel(panel.Get()); });
}

void BuildToySelect(SceneWiring& w) {
    UiKit& kit = w.kit;
    CanvasGroup& select = kit.Panel(&w.safeArea, "TOYSELECT", MenuArea(), kPanel);
    w.gc.TOYSELECT = &select;
    Transform* root = &select.transform();
    kit.Label(root, "ToySelectTitle", Box::Row(1.0f, -30.0f, 110.0f, 40.0f), "Pick a toy to paint", kTitleSize, kInk)
        .bold = true;
    AddBackControl(w,
                   kit.IconButton(root, "BackToGalleryButton", Box::At({0.0f, 1.0f}, {30.0f, -30.0f}, {110.0f, 110.0f}),
                                  Pictures::Icon(IconId::Back), kLilac, [ui = &w.ui, gc = &w.gc] {
                                      ui->CloseNormalPanel(gc->TOYSELECT.Get());
                                      ui->OpenNormalPanel(gc->GALLERY.Get());
                                      // The gallery's card and wheel buttons depend on the daily
                                      // check, so it is run again on the way back in.
                                      gc->CheckDailyData();
                                  }));
}

void BuildShare(SceneWiring& w) {
    UiKit& kit = w.kit;
    CanvasGroup& share = kit.Popup(&w.safeArea, "SHAREGAME", {900.0f, 760.0f}, "Share the fun");
    w.gc.SHAREGAME = &share;
    AddCloseButton(w, share);
    Transform* shareCard = share.transform().Find("Card");
    kit.Label(shareCard, "ShareText", Box::Row(0.5f, 60.0f, 260.0f, 70.0f),
              "Tell a friend about Brindlewick and get 50 coins!", kBodySize, kInkSoft);
    kit.Picture(shareCard, "ShareCoin", Box::At({0.5f, 0.0f}, {0.0f, 230.0f}, {120.0f, 120.0f}),
                Pictures::Icon(IconId::Coin), kWhite);
}

}  // namespace

// The two popups are built after the two large panels, so that as later children of the safe area
// they are drawn over them. w.tips must be set by now, because the gallery copies that pointer
// into its handler.
void BuildMenuPanels(SceneWiring& w) {
    BuildGallery(w);
    BuildToySelect(w);
    BuildShare(w);
    BuildDailyTasks(w);
}

}  // namespace bw
