// The level side of the interface: the in-level display and controls, the repeat offer, the summary, the
// coins offer and the level-up message.
#include <array>

#include "content/pictures/Pictures.h"
#include "content/scene/SceneAnimations.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/ToyCardHandOver.h"
#include "content/scene/UiStyle.h"
#include "content/sounds/SoundBank.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "interface/components/SetChildAnimators.h"
#include "levelend/LevelRepeat.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

using namespace ui_style;
using Reward = AdmobManager::TypeOfRewardAd;

// The counting sound borrows the repeat box's countdown clip; the raised pitch sets the two apart.
constexpr float kCountingPitch = 1.6f;
constexpr float kFinishSettleSeconds = 0.25f;  // a panel's close

// Closing lines for any material, and each material's own.
const std::array<const char*, 5> kAnyLevelLines{"What a clean cut", "You cut like a pro", "So calm, so tidy",
                                                "That sounded wonderful", "A masterpiece of slicing"};
// BuildSummary picks a row by the mode's number, so the rows must stand in the order of GameModes.
// Each row needs all four lines: one left out would be a null pointer, and a std::string cannot be
// made from that.
const std::array<std::array<const char*, 4>, kGameModeCount> kModeLines{{
    {"That was soap-erb", "Smooth as butter", "Squeaky clean work", "Bubbles of joy"},
    {"Sand-sational", "Nothing left but crumbs", "Crumbly and perfect", "A castle well carved"},
    {"Slime-tastic", "Wobbly and wonderful", "The pieces loved it", "Squishy satisfaction"},
    {"Smashing work", "Crystal clear cutting", "Shards of glory", "Crisp and satisfying"},
    {"Snap, right in two", "Clean as a whistle", "Another toy, perfectly cut", "Slice of the day"},
}};

// Built before the scene's roots wake, so these live for the scene.
struct LevelEndParts {
    AdmobManager& ads;
};

// The default controller is made anew on each call, so pulsing objects do not share one. The
// animator is returned for callers that want it switched off at first.
Animator& AddPulse(GameObject& object, std::shared_ptr<AnimatorController> controller = MakePulseController()) {
    Animator& animator = *object.AddComponent<Animator>();
    animator.SetController(std::move(controller));
    return animator;
}

// The finish button pulses, and is closed like a panel when a new level starts: "close" settles it at
// its rest size for the close's length, then it is back to pulsing for the next time it is shown. It
// animates scale only, so the fades that show and hide it keep the opacity.
std::shared_ptr<AnimatorController> MakeFinishButtonController() {
    std::shared_ptr<AnimatorController> controller = MakePulseController();
    // Read before the close state is added, so that it surely names the pulse, where the last
    // transition has to return.
    const std::string pulse = controller->defaultState;
    AnimationClip settle;
    // Both keys hold the same scale of 1. The second is there to give the clip its length of 0.25
    // seconds, which the way back to the pulse waits for.
    settle.AddTrack(
        AnimatedProperty::LocalScale, "",
        {{0.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}, {kFinishSettleSeconds, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}});
    controller->AddState(StringConstants::CloseAnimStr, std::move(settle));
    // Trigger and state share one name, so closing the button takes the same string as the state
    // it leads to.
    controller->AddTrigger(StringConstants::CloseAnimStr);
    controller->AddTransition({.from = "",
                               .to = StringConstants::CloseAnimStr,
                               .conditions = {{AnimatorCondition::Kind::Trigger, StringConstants::CloseAnimStr}}});
    // With no conditions and an exit time, this is taken by itself once the settle clip has played
    // out. Without it the button would stay still the next time it is shown.
    controller->AddTransition(
        {.from = StringConstants::CloseAnimStr, .to = pulse, .conditions = {}, .hasExitTime = true});
    return controller;
}

// Comes back without a texture: whoever receives the image supplies one. It ignores taps, so it
// cannot block a control beneath it.
RawImage& AddRawImage(UiKit& kit, Transform* parent, std::string name, const Box& box) {
    RawImage& image = *kit.Node(parent, std::move(name), box).gameObject().AddComponent<RawImage>();
    image.raycastTarget = false;
    return image;
}

CanvasGroup& Group(RectTransform& rect) { return *rect.gameObject().AddComponent<CanvasGroup>(); }

// The progress bar and the pieces counter share one place, 400 units below the top edge. The
// counter starts disabled so that they do not overlap; code that switches to it has to hide the
// bar's group as well.
void BuildScores(SceneWiring& w, Transform* root) {
    UiKit& kit = w.kit;
    GameController& gc = w.gc;
    Image& scores =
        kit.Rounded(root, "ScoreCard", Box::At({0.5f, 1.0f}, {0.0f, -230.0f}, {620.0f, 150.0f}), kPanel, 40, true);
    scores.raycastTarget = false;
    gc.currentScoreText = &kit.Label(&scores.transform(), "CurrentScoreText", Box::Row(1.0f, -12.0f, 70.0f, 20.0f),
                                     "NOW: 0", kHeadingSize, kInk);
    gc.currentScoreText->bold = true;
    gc.bestScoreText = &kit.Label(&scores.transform(), "BestScoreText", Box::Row(0.0f, 12.0f, 56.0f, 20.0f), "BEST: 0",
                                  kSmallSize, kInkSoft);

    GameObject& progress =
        kit.Node(root, "LevelProgress", Box::At({0.5f, 1.0f}, {0.0f, -400.0f}, {720.0f, 44.0f})).gameObject();
    gc.NonKS_LevelProgressBarCG = progress.AddComponent<CanvasGroup>();
    gc.LevelProgressFillerBar = &kit.FillBar(&progress.transform(), "LevelProgressFillerBar", Box::Fill(), kMint);
    Image& edge = kit.Picture(&gc.LevelProgressFillerBar->transform(), "LevelProgressFillerEdge",
                              Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}), Pictures::Circle(), kWhite);
    edge.raycastTarget = false;
    gc.LevelProgressFillerEdgeRect = edge.rectTransform();
    gc.NonKS_LevelProgressFillerEdgeCG = edge.gameObject().AddComponent<CanvasGroup>();
    // The edge marker starts invisible at the bar's middle. Its rect and its group are handed over
    // separately, so place and opacity can be driven apart.
    gc.NonKS_LevelProgressFillerEdgeCG->SetAlpha(0.0f);

    Image& pieces =
        kit.Rounded(root, "PiecesCut", Box::At({0.5f, 1.0f}, {0.0f, -400.0f}, {420.0f, 90.0f}), kPanel, 45, true);
    gc.KS_PiecesCutCG = pieces.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(gc.KS_PiecesCutCG.Get());
    gc.KS_PiecesCutTxt = &kit.Label(&pieces.transform(), "KS_PiecesCutTxt", Box::Fill(8.0f), "0", kBodySize, kInk);
}

// The controls that fade while the knife is dragged: the cutting controls go into PlaneControls, the
// joystick beside them (see CuttingControlsBuilder).
void BuildInLevelControls(SceneWiring& w, Transform* root) {
    UiKit& kit = w.kit;
    UIController& ui = w.ui;
    // Over the whole screen, so the cutting controls keep their own places in it.
    ui.PlaneControls = &Group(kit.Node(root, "PlaneControls", Box::Fill()));

    // At the foot of the screen (above the banner), below the cutting controls. Using it is the end-game
    // tip's step done.
    Button& finish = kit.TextButton(root, "FinishLevelButton", Box::At({0.5f, 0.0f}, {0.0f, 30.0f}, {440.0f, 130.0f}),
                                    "Finish", kPink, [gc = &w.gc, tips = w.tips] {
                                        // The handler copies the controller and tips pointers when
                                        // the button is made and does not keep the wiring, so
                                        // w.tips must be set before this builder runs. The tip is
                                        // put away first, then the level starts to complete.
                                        tips->Hide_GamePlay_EndGame();
                                        gc->BeginLevelCompleteProcess();
                                    });
    ui.FinishLevelButton = finish.gameObject().AddComponent<CanvasGroup>();
    // Shown once the level may be finished.
    MyUtils::DisableCG(ui.FinishLevelButton.Get());
    ui.FinishLevelBtnAnim = &AddPulse(finish.gameObject(), MakeFinishButtonController());
    // Switched off along with the hidden button: the pulse runs only once the animator is enabled,
    // so showing the button takes both the group and the animator.
    ui.FinishLevelBtnAnim->SetEnabled(false);
}

// The panel's colour is fully transparent, so it only groups the in-level display.
// BuildLevelEffects later hangs the offer buttons under gc.GAME and asserts that it is set, so
// this must run before it.
void BuildGameHud(SceneWiring& w) {
    CanvasGroup& game = w.kit.Panel(&w.safeArea, "GAME", Box::Fill(), glm::vec4(0.0f));
    w.gc.GAME = &game;
    BuildScores(w, &game.transform());
    BuildInLevelControls(w, &game.transform());
}

// Callers use the result without a check, so the kit's popups must keep a child named "Card".
Transform* CardOf(CanvasGroup& popup) { return popup.transform().Find("Card"); }

// The common frame of the repeat offer, the summary and the coins offer: the same width and place,
// with only name, title and height differing. Content goes on the card, found through CardOf, not
// on the popup itself.
CanvasGroup& LevelEndPopup(SceneWiring& w, const char* name, const char* title, float height) {
    // A little below the middle, so the mascot peeking over the card stays clear of the top bar.
    constexpr float kBelowMiddle = 80.0f;
    CanvasGroup& popup = w.kit.Popup(&w.safeArea, name, {920.0f, height}, title);
    popup.gameObject().AddComponent<SetChildAnimators>();
    // Only the height changes; the kit's horizontal place is kept. The cast is unchecked and
    // relies on the card being laid out by a RectTransform.
    static_cast<RectTransform*>(CardOf(popup))->anchoredPosition.y = -kBelowMiddle;
    return popup;
}

// "No thanks" in the card's top corner: the next box opens where this one was, and a double tap on it must
// not reach the controls at the foot of the next.
Button& DeclineButton(SceneWiring& w, Transform* card, const char* name, std::function<void()> onClick) {
    Button& decline = w.kit.TextButton(card, name, Box::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {230.0f, 90.0f}),
                                       "No thanks", kLilac, std::move(onClick));
    // The label is looked up by name and used unchecked, so the kit's text buttons must keep a
    // "Label" child with a Text on it.
    decline.transform().Find("Label")->GetComponent<Text>()->fontSize = kSmallSize;
    AddBackControl(w, decline);
    return decline;
}

// The mascot peeks over the card's top edge, clear of the title below it.
Box MascotBox() { return Box::At({0.5f, 1.0f}, {0.0f, 190.0f}, {240.0f, 240.0f}); }

// For a mood that stays the same. The summary changes its mascot's mood, so it puts a raw image in
// the same box instead.
void MascotPicture(SceneWiring& w, Transform* card, MascotMood mood) {
    w.kit.Picture(card, "Mascot", MascotBox(), Pictures::Mascot(mood), kWhite).raycastTarget = false;
}

Button& WatchButton(SceneWiring& w, Transform* parent, std::string name, const Box& box, std::string label,
                    glm::vec4 color, std::function<void()> onClick) {
    Button& button = w.kit.TextButton(parent, std::move(name), box, std::move(label), color, std::move(onClick));
    Transform* text = button.transform().Find("Label");
    // The label moves 40 units right to make room for the video icon on the left. A label without
    // a RectTransform is left where it is.
    if (auto* rect = dynamic_cast<RectTransform*>(text)) {
        rect->anchoredPosition.x = 40.0f;
    }
    w.kit
        .Picture(&button.transform(), "VideoIcon", Box::At({0.0f, 0.5f}, {36.0f, 0.0f}, {80.0f, 80.0f}),
                 Pictures::Icon(IconId::Video), kWhite)
        .raycastTarget = false;
    return button;
}

// The soap block, or the toy small and then twice as big.
void BuildRepeatPreview(SceneWiring& w, LevelRepeat& repeat, Transform* card) {
    // Two groups lie over each other in the preview, one for soap and one for the toy, and
    // LevelRepeat gets both to choose from. The boxes are 150 and 300 units wide, so the second
    // picture really is twice the first.
    UiKit& kit = w.kit;
    RectTransform& preview = kit.Node(card, "RepeatPreview", Box::At({0.5f, 0.5f}, {0.0f, 90.0f}, {760.0f, 360.0f}));
    RectTransform& soap = kit.Node(&preview, "SoapGroup", Box::Fill());
    repeat.SoapGroup = &Group(soap);
    // Both sizes are made from one card, Soap 0. The card picked for the picture and the mode and
    // index given to Show must stay the same.
    for (const auto& [name, box] : {std::pair{"SoapSmall", Box::At({0.25f, 0.5f}, {0.0f, -40.0f}, {150.0f, 150.0f})},
                                    std::pair{"SoapBig", Box::At({0.72f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f})}})
        w.toyCards->Show(kit.Picture(&soap, name, box, w.toyCards->Card(GameModes::Soap, 0), kWhite), GameModes::Soap,
                         0);
    RectTransform& toy = kit.Node(&preview, "ToyGroup", Box::Fill());
    repeat.ToyGroup = &Group(toy);
    // These use the same boxes as the soap pictures, so changing from one group to the other does
    // not shift the layout.
    repeat.ToyX1 = &AddRawImage(kit, &toy, "ToyX1", Box::At({0.25f, 0.5f}, {0.0f, -40.0f}, {150.0f, 150.0f}));
    repeat.ToyX2 = &AddRawImage(kit, &toy, "ToyX2", Box::At({0.72f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f}));
    kit.Picture(&preview, "Arrow", Box::At({0.47f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}), Pictures::Icon(IconId::Play),
                kLilac)
        .raycastTarget = false;
    kit.Label(&preview, "TwiceLabel", Box::At({0.72f, 0.0f}, {0.0f, -10.0f}, {300.0f, 70.0f}), "x2", kHeadingSize,
              kPink)
        .bold = true;
}

// Makes the repeat offer and links its component both ways: the controller and the advert manager
// get LevelRepeat, and it gets the controller, sound and interface. Its Spw link stays unset here,
// because the spawn manager is built later; BindLinks fills it in.
void BuildLevelRepeat(SceneWiring& w, LevelEndParts& parts) {
    GameController& gc = w.gc;
    CanvasGroup& popup = LevelEndPopup(w, "LEVELREPEAT", "Twice as big?", 1060.0f);
    gc.LEVELREPEAT = &popup;
    // Relies on the kit's popup carrying its own Animator; none is added here.
    gc.LevelRepeatAnimator = popup.GetComponent<Animator>();
    LevelRepeat& repeat = *popup.gameObject().AddComponent<LevelRepeat>();
    gc.LevelRepeatScreen.Bind(repeat);
    parts.ads.LvlRepeat = &repeat;
    repeat.GC = &gc;
    repeat.Snd = &w.snd;
    repeat.UI = &w.ui;
    Transform* card = CardOf(popup);
    MascotPicture(w, card, MascotMood::Wink);
    BuildRepeatPreview(w, repeat, card);

    Image& dial = w.kit.Picture(card, "CountdownDial", Box::At({0.5f, 0.0f}, {0.0f, 290.0f}, {150.0f, 150.0f}),
                                Pictures::Circle(), kLemon);
    dial.raycastTarget = false;
    repeat.CountdownNumber = &w.kit.Label(&dial.transform(), "CountdownNumber", Box::Fill(), "9", kTitleSize, kInk);
    repeat.CountdownNumber->bold = true;
    // The handler below captures the address of the component, not of parts. The component lives
    // on the controller's object, while parts is a local of BuildLevelPanels and is gone by the
    // time anyone taps.
    AdmobManager& ads = parts.ads;
    repeat.RepeatButton =
        &WatchButton(w, card, "RepeatButton", Box::At({0.5f, 0.0f}, {0.0f, 80.0f}, {600.0f, 140.0f}), "Play x2", kMint,
                     [ads = &ads] { ads->PrepareAndShowRewardedVideoType(static_cast<int>(Reward::LevelRepeat)); });
    // This button and the summary's Continue go into the list; the coins offer's decline button
    // does not.
    parts.ads.InterstitialButtons_EveryThrice.emplace_back(
        &DeclineButton(w, card, "RepeatContinueButton", [gc = &gc] { gc->ShowGameSummary(); }));
}

// Rows are 92 units apart and 82 high, which leaves a gap of 10. Row 3, for example, starts 276
// below the top of the list. The value's Text is returned so that the caller can hand it to the
// summary.
Text& SummaryRow(SceneWiring& w, Transform* list, int row, IconId icon, const char* label, const char* valueName) {
    constexpr float kRowHeight = 92.0f;
    RectTransform& line =
        w.kit.Node(list, std::string(valueName) + "Row", Box::Row(1.0f, -row * kRowHeight, kRowHeight - 10.0f, 0.0f));
    // Only the cream's colour is used; its alpha is replaced with 1 so that the row is opaque.
    w.kit.Rounded(&line, "RowBack", Box::Fill(), glm::vec4(glm::vec3(kCream), 1.0f), 30, false).raycastTarget = false;
    w.kit.Picture(&line, "Icon", Box::At({0.0f, 0.5f}, {20.0f, 0.0f}, {66.0f, 66.0f}), Pictures::Icon(icon), kWhite)
        .raycastTarget = false;
    // The label takes the left 60 per cent of the row, starting 110 units in to clear the icon.
    // The value has the rest and ends 24 units short of the right edge.
    Text& name =
        w.kit.Label(&line, "Label", Box{{0.0f, 0.0f}, {0.6f, 1.0f}, {110.0f, 0.0f}, {-110.0f, 0.0f}, {0.0f, 0.5f}},
                    label, kBodySize, kInkSoft);
    name.alignment = TextAnchor::MiddleLeft;
    Text& value =
        w.kit.Label(&line, valueName, Box{{0.6f, 0.0f}, {1.0f, 1.0f}, {-24.0f, 0.0f}, {-24.0f, 0.0f}, {1.0f, 0.5f}},
                    "0", kHeadingSize, kInk);
    value.alignment = TextAnchor::MiddleRight;
    value.bold = true;
    return value;
}

// The five rows end at 4 x 92 + 82 = 450, inside the list's 470. A sixth would end at 542, so the
// list would have to grow with it.
void BuildSummaryValues(SceneWiring& w, SummaryAndScoring& summary, Transform* card) {
    RectTransform& list = w.kit.Node(card, "SummaryValues", Box::Row(0.5f, 40.0f, 470.0f, 70.0f));
    summary.SummaryCurrScoreTxt = &SummaryRow(w, &list, 0, IconId::Trophy, "Score", "SummaryCurrScoreTxt");
    summary.SummaryBestScoreTxt = &SummaryRow(w, &list, 1, IconId::Crown, "Best score", "SummaryBestScoreTxt");
    summary.SummaryCoinsGainedTxt = &SummaryRow(w, &list, 2, IconId::Coin, "Coins", "SummaryCoinsGainedTxt");
    summary.SummaryExpTxt = &SummaryRow(w, &list, 3, IconId::Star, "Experience", "SummaryExpTxt");
    summary.SummaryTimeTakenTxt = &SummaryRow(w, &list, 4, IconId::Clock, "Time", "SummaryTimeTakenTxt");
}

// Sets the source up without starting it. As it loops, whoever plays it must also stop it when the
// count ends. The mixer is read from the sound manager here, so it has to be set by then.
void AddCountingSound(SummaryAndScoring& summary, SoundManager& snd) {
    AudioSource& source = *summary.gameObject().AddComponent<AudioSource>();
    source.clip = SoundBank::Shared().Clip("CountdownRepeatBox");
    source.loop = true;
    source.pitch = kCountingPitch;
    source.outputMixer = snd.MasterSFXMixer;
    summary.CountingSoundSource = &source;
}

// Must run before BuildCoinOffer, which reaches the summary through ads.SummaryMgr, set here. The
// KnfSnd link waits for the knife and is made in BindLinks.
void BuildSummary(SceneWiring& w, LevelEndParts& parts) {
    GameController& gc = w.gc;
    CanvasGroup& popup = LevelEndPopup(w, "SUMMARYBOX", "Level complete!", 1180.0f);
    gc.SUMMARYBOX = &popup;
    SummaryAndScoring& summary = *popup.gameObject().AddComponent<SummaryAndScoring>();
    gc.SummaryMgr.Bind(summary);
    parts.ads.SummaryMgr = &summary;
    summary.GC = &gc;
    Transform* card = CardOf(popup);
    summary.Mascot = &AddRawImage(w.kit, card, "Mascot", MascotBox());
    for (int mood = 0; mood < kMascotMoodCount; ++mood) {
        // Filled in the order of the enum, so a mood's number is also its index. The texture is
        // taken out of the sprite because the mascot here is a raw image.
        summary.MascotTex.push_back(Pictures::Mascot(static_cast<MascotMood>(mood))->texture);
    }
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        std::vector<std::string>& lines = summary.DialoguesByMode[static_cast<size_t>(mode)];
        // assign clears the list and puts the general lines in first, then the mode's own follow:
        // 5 + 4 = 9 lines for each mode.
        lines.assign(kAnyLevelLines.begin(), kAnyLevelLines.end());
        lines.insert(lines.end(), kModeLines[static_cast<size_t>(mode)].begin(),
                     kModeLines[static_cast<size_t>(mode)].end());
    }
    // The first mode's lines are the starting choice, so the list is not empty before a mode is
    // picked. This has to follow the loop that fills them.
    summary.GameEndDialogues = summary.DialoguesByMode.front();
    summary.GameEndMessage =
        &w.kit.Label(card, "GameEndMessage", Box::Row(1.0f, -160.0f, 120.0f, 50.0f), "", kBodySize, kInkSoft);
    BuildSummaryValues(w, summary, card);
    AddCountingSound(summary, w.snd);

    AdmobManager& ads = parts.ads;
    summary.AdX8Button =
        &WatchButton(w, card, "AdX8Button", Box::At({0.5f, 0.0f}, {0.0f, 190.0f}, {640.0f, 140.0f}), "x8 coins", kLemon,
                     [ads = &ads] { ads->PrepareAndShowRewardedVideoType(static_cast<int>(Reward::X8CoinsOffer)); });
    // Both buttons are placed from the card's foot: this one reaches 50 + 120 = 170, leaving 20
    // units below the advert button at 190.
    Button& next =
        w.kit.TextButton(card, "SummaryContinueButton", Box::At({0.5f, 0.0f}, {0.0f, 50.0f}, {460.0f, 120.0f}),
                         "Continue", kPink, [summary = &summary] { summary->FinalizePanel(false); });
    ads.InterstitialButtons_EveryThrice.emplace_back(&next);
    // Here Continue is the back control, the part that the decline button plays in the other two
    // boxes.
    AddBackControl(w, next);
}

void BuildCoinOffer(SceneWiring& w, LevelEndParts& parts) {
    GameController& gc = w.gc;
    CanvasGroup& popup = LevelEndPopup(w, "COIN_x15_END_OFFER", "Coin shower!", 900.0f);
    gc.COIN_x15_END_OFFER = &popup;
    Transform* card = CardOf(popup);
    MascotPicture(w, card, MascotMood::Cheer);
    Image& coin = w.kit.Picture(card, "BigCoin", Box::At({0.5f, 0.5f}, {0.0f, 90.0f}, {260.0f, 260.0f}),
                                Pictures::Icon(IconId::Coin), kWhite);
    coin.raycastTarget = false;
    // Unlike the finish button's, this animator is left enabled, so the coin needs no further call
    // to pulse.
    AddPulse(coin.gameObject());
    w.kit.Label(card, "OfferMessage", Box::Row(0.5f, -120.0f, 100.0f, 60.0f), "Fifteen times this level's coins!",
                kBodySize, kInkSoft);
    AdmobManager& ads = parts.ads;
    // Dereferenced without a check: BuildSummary must have run. The x15 button sits on this popup,
    // but the summary component holds it and settles the offer.
    SummaryAndScoring& summary = *ads.SummaryMgr;
    summary.AdX15Button = &WatchButton(
        w, card, "AdX15Button", Box::At({0.5f, 0.0f}, {0.0f, 110.0f}, {640.0f, 140.0f}), "x15 coins", kMint,
        [ads = &ads] { ads->PrepareAndShowRewardedVideoType(static_cast<int>(Reward::X15CoinsOffer)); });
    DeclineButton(w, card, "X15DeclineButton", [summary = &summary] { summary->FinalizePanelX15(false); });
}

// Puts the advert manager on the controller's own object, so the two live equally long. Its
// LvlRepeat and SummaryMgr are set later, by the builders of those panels. The interface also gets
// the safe area here.
LevelEndParts MakeLevelEndParts(SceneWiring& w) {
    GameObject& root = w.gc.gameObject();
    AdmobManager& ads = *root.AddComponent<AdmobManager>();
    ads.GC = &w.gc;
    ads.UI = &w.ui;
    ads.Snd = &w.snd;
    w.ui.CanvasSafeArea = &w.safeArea;
    return {ads};
}

// A passing message, not a box to answer: the group and its pictures let taps through to what lies
// beneath. Both texts start empty and are reached through the controller's pointers.
void BuildLevelUp(SceneWiring& w) {
    GameController& gc = w.gc;
    RectTransform& root = w.kit.Node(&w.safeArea, "LevelUp", Box::At({0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 520.0f}));
    CanvasGroup& group = *root.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(&group);
    group.blocksRaycasts = false;
    Animator& animator = *root.gameObject().AddComponent<Animator>();
    animator.SetController(MakeLevelUpController());
    // Kept off at first, so that the level-up states cannot play before a level is gained; it has
    // to be enabled to show the message.
    animator.SetEnabled(false);
    gc.LevelUpAnimator = &animator;
    w.kit.Rounded(&root, "Card", Box::Fill(), kPanel, kPanelRadius, true).raycastTarget = false;
    w.kit
        .Picture(&root, "Crown", Box::At({0.5f, 1.0f}, {0.0f, 60.0f}, {200.0f, 200.0f}), Pictures::Icon(IconId::Crown),
                 kWhite)
        .raycastTarget = false;
    gc.LevelUpAnimMsgTxt =
        &w.kit.Label(&root, "LevelUpAnimMsgTxt", Box::Row(0.6f, 0.0f, 160.0f, 40.0f), "", kBodySize, kInk);
    gc.LevelUpAnimNumberTxt =
        &w.kit.Label(&root, "LevelUpAnimNumberTxt", Box::Row(0.25f, 0.0f, 180.0f, 40.0f), "", 140, kLilac);
    gc.LevelUpAnimNumberTxt->bold = true;
}

}  // namespace

// The order matters: the advert manager comes first because the three popups use it, and the
// summary comes before the coins offer, which needs its component. Run this once per scene, after
// w.tips and w.toyCards are set and before BindLinks, which looks for the components made here.
void BuildLevelPanels(SceneWiring& w) {
    LevelEndParts parts = MakeLevelEndParts(w);
    BuildGameHud(w);
    BuildLevelRepeat(w, parts);
    BuildSummary(w, parts);
    BuildCoinOffer(w, parts);
    BuildLevelUp(w);
}

}  // namespace bw
