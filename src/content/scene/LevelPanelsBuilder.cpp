// The level side of the interface: the in-level display, the repeat offer, the summary, the coins offer and
// the level-up message.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneAnimations.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "interface/components/SetChildAnimators.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

using namespace ui_style;

void BuildGameHud(SceneWiring& w) {
    UiKit& kit = w.kit;
    GameController& gc = w.gc;
    CanvasGroup& game = kit.Panel(&w.safeArea, "GAME", Box::Fill(), glm::vec4(0.0f));
    gc.GAME = &game;
    Transform* root = &game.transform();
    Image& scores = kit.Rounded(root, "ScoreCard", Box::At({0.5f, 1.0f}, {0.0f, -230.0f}, {620.0f, 150.0f}), kPanel, 40, true);
    scores.raycastTarget = false;
    gc.currentScoreText = &kit.Label(&scores.transform(), "CurrentScoreText", Box::Row(1.0f, -12.0f, 70.0f, 20.0f),
                                     "NOW: 0", kHeadingSize, kInk);
    gc.currentScoreText->bold = true;
    gc.bestScoreText =
        &kit.Label(&scores.transform(), "BestScoreText", Box::Row(0.0f, 12.0f, 56.0f, 20.0f), "BEST: 0", kSmallSize, kInkSoft);

    GameObject& progress = kit.Node(root, "LevelProgress", Box::At({0.5f, 1.0f}, {0.0f, -400.0f}, {720.0f, 44.0f})).gameObject();
    gc.NonKS_LevelProgressBarCG = progress.AddComponent<CanvasGroup>();
    gc.LevelProgressFillerBar = &kit.FillBar(&progress.transform(), "LevelProgressFillerBar", Box::Fill(), kMint);
    Image& edge = kit.Picture(&gc.LevelProgressFillerBar->transform(), "LevelProgressFillerEdge",
                              Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}), Pictures::Circle(), kWhite);
    edge.raycastTarget = false;
    gc.LevelProgressFillerEdgeRect = edge.rectTransform();
    gc.NonKS_LevelProgressFillerEdgeCG = edge.gameObject().AddComponent<CanvasGroup>();
    gc.NonKS_LevelProgressFillerEdgeCG->SetAlpha(0.0f);

    Image& pieces = kit.Rounded(root, "PiecesCut", Box::At({0.5f, 1.0f}, {0.0f, -400.0f}, {420.0f, 90.0f}), kPanel, 45, true);
    gc.KS_PiecesCutCG = pieces.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(gc.KS_PiecesCutCG.Get());
    gc.KS_PiecesCutTxt = &kit.Label(&pieces.transform(), "KS_PiecesCutTxt", Box::Fill(8.0f), "0", kBodySize, kInk);

    kit.TextButton(root, "FinishLevelButton", Box::At({0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 140.0f}), "Finish",
                   kPink, [gc = &w.gc] { gc->BeginLevelCompleteProcess(); });
}

CanvasGroup& LevelEndPopup(SceneWiring& w, const char* name, const char* title, const char* message, float height) {
    CanvasGroup& popup = w.kit.Popup(&w.safeArea, name, {900.0f, height}, title);
    popup.gameObject().AddComponent<SetChildAnimators>();
    Transform* card = popup.transform().Find("Card");
    w.kit.Picture(card, "Mascot", Box::At({0.5f, 1.0f}, {0.0f, 150.0f}, {300.0f, 300.0f}),
                  Pictures::Mascot(MascotMood::Cheer), kWhite)
        .raycastTarget = false;
    w.kit.Label(card, "Message", Box::Row(0.55f, 0.0f, 220.0f, 60.0f), message, kBodySize, kInkSoft);
    return popup;
}

void BuildLevelEnd(SceneWiring& w) {
    GameController& gc = w.gc;
    CanvasGroup& repeat = LevelEndPopup(w, "LEVELREPEAT", "Great cutting!", "What a satisfying cut!", 900.0f);
    gc.LEVELREPEAT = &repeat;
    gc.LevelRepeatAnimator = repeat.GetComponent<Animator>();
    w.kit.TextButton(repeat.transform().Find("Card"), "RepeatContinueButton",
                     Box::At({0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 140.0f}), "Continue", kMint,
                     [gc = &w.gc] { gc->ShowGameSummary(); });

    CanvasGroup& summary = LevelEndPopup(w, "SUMMARYBOX", "Level complete!", "", 1000.0f);
    gc.SUMMARYBOX = &summary;
    w.kit.TextButton(summary.transform().Find("Card"), "SummaryContinueButton",
                     Box::At({0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 140.0f}), "Back to my toys", kPink,
                     [ui = &w.ui, gc = &w.gc] {
                         ui->CloseNormalPanel(gc->SUMMARYBOX.Get());
                         gc->ShowGalleryAfterGameEndingFinal();
                     });

    CanvasGroup& offer = LevelEndPopup(w, "COIN_x15_END_OFFER", "Coin shower!", "Fifteen times the coins!", 900.0f);
    gc.COIN_x15_END_OFFER = &offer;
}

void BuildLevelUp(SceneWiring& w) {
    GameController& gc = w.gc;
    RectTransform& root = w.kit.Node(&w.safeArea, "LevelUp", Box::At({0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 520.0f}));
    CanvasGroup& group = *root.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(&group);
    group.blocksRaycasts = false;
    Animator& animator = *root.gameObject().AddComponent<Animator>();
    animator.SetController(MakeLevelUpController());
    animator.SetEnabled(false);
    gc.LevelUpAnimator = &animator;
    w.kit.Rounded(&root, "Card", Box::Fill(), kPanel, kPanelRadius, true).raycastTarget = false;
    w.kit.Picture(&root, "Crown", Box::At({0.5f, 1.0f}, {0.0f, 60.0f}, {200.0f, 200.0f}), Pictures::Icon(IconId::Crown),
                  kWhite)
        .raycastTarget = false;
    gc.LevelUpAnimMsgTxt = &w.kit.Label(&root, "LevelUpAnimMsgTxt", Box::Row(0.6f, 0.0f, 160.0f, 40.0f), "", kBodySize, kInk);
    gc.LevelUpAnimNumberTxt =
        &w.kit.Label(&root, "LevelUpAnimNumberTxt", Box::Row(0.25f, 0.0f, 180.0f, 40.0f), "", 140, kLilac);
    gc.LevelUpAnimNumberTxt->bold = true;
}

}  // namespace

void BuildLevelPanels(SceneWiring& w) {
    BuildGameHud(w);
    BuildLevelEnd(w);
    BuildLevelUp(w);
}

}  // namespace bw
