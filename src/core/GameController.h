#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "core/GameState.h"
#include "core/StatData.h"
#include "core/UnlocksData.h"
#include "core/UserCreatedData.h"
#include "core/links/GameSounds.h"
#include "core/links/GiftDisplays.h"
#include "core/links/Knife.h"
#include "core/links/LevelSummary.h"
#include "core/links/Link.h"
#include "core/links/Menus.h"
#include "core/links/Panels.h"
#include "core/links/ParticleFlight.h"
#include "core/links/Present.h"
#include "core/links/RatingPrompt.h"
#include "core/links/RepeatOffer.h"
#include "core/links/Spawner.h"
#include "core/links/Themes.h"
#include "core/links/ToyCards.h"
#include "core/links/Tutorial.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;
class AudioSource;
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Button;
class Image;
class InputField;
class ParticleSystem;
class RectTransform;
class Text;
class Toggle;
class Transform;

// The one central component of the game scene: the player's totals, the loaded records, the panels and the
// moves between menu, level and level end. Published in Instance while its scene lives.
class GameController : public Component, public HasLinks {
public:
    // Which display shows a random award and which fall-backs apply.
    enum class RandomRewardFrom : int32_t { FortuneWheel = 0, StarChest = 1 };

    // Totals for the whole run of the program; copied from StatData_Current once the records are loaded.
    static inline Ref<GameController> Instance;
    static inline GameState gameState = GameState::MENU;
    static inline int COINS = 0;
    static inline int LEVEL = 0;  // from 0; shown as LEVEL + 1
    static inline int EXP = 0;
    static inline int CURRENTSTARS = 0;  // 0..kMaxStars
    static inline int BESTSCORE = 0;
    static inline int CURRENTSCORE = 0;
    static inline int SCORE_AT_LEVEL_START = 0;
    static inline int EXP_AT_LEVEL_START = 0;
    static inline int COINS_AT_LEVEL_START = 0;
    static inline int KS_PIECES_CUT = 0;
    // Present from the end of GetStatData on; absent (null) before.
    static inline std::shared_ptr<StatData> StatData_Current;
    static inline std::shared_ptr<UserCreatedData> UserCreatedData_Current;
    static inline std::shared_ptr<UnlocksData> UnlocksData_Current;

    static constexpr int kMaxStars = 9;
    static constexpr int kMinFrameRate = 30;
    static constexpr int kMaxFrameRate = 60;

    bool StageRepeated = false;
    int CoinsDeltaPurchaseOrSell = 0;

    RoutineHandle DailyTasksCloseBtn_CR;
    RoutineHandle StarBarFill_CR;
    RoutineHandle ExpBarFill_CR;
    RoutineHandle GameProgressBarFill_CR;
    RoutineHandle MainCamDelayedDisable_CR;
    RoutineHandle Notice_CR;

    int EXPVariancePerLevel = 3000;

    // Testing switches; false in the released game.
    bool DebugUnlockAll = false;
    bool NoCollectablesOrOffersDuringTesting = false;
    bool NoInitialTutorials = false;
    bool TestDoubleSizedToys = false;

    // Neighbours above the core, bound by the scene.
    Link<GameSounds> Snd;
    Link<Panels> UI;
    Link<Spawner> SpawnMgr;
    // Put aside while a found star flies, then given back.
    Link<KnifeRest> RestingKnife;
    Link<RepeatOffer> LevelRepeatScreen;
    Link<LevelSummary> SummaryMgr;
    // The paint screen's palettes and the two toy menus, refreshed with the records.
    Link<PaletteMenu> PaintPalettes;
    Link<ToyMenus> Toys;
    Link<Tutorial> Tuts;
    Link<RatingPrompt> RatingMgr;
    // The knife control: its object is active only while a level is played.
    Ref<Component> Knife;
    // The random award's unlocks of tables, knives and skies, and the two displays of its gifts.
    Link<Themes> Themer;
    Link<StarChest> StarMgr;
    Link<WheelGifts> FortuneWheel;
    // The toy cards of the gifts below, which arrive while the game is already running.
    Link<ToyCards> ToyPictures;
    // The coins a coin present lets fly, and the stars' flight.
    Link<ParticleFlight> controlledCoins, starParticles;
    Ref<AudioSource> levelCompleteSound;
    Ref<ParticleSystem> confettiBurstParticles, levelCompleteParticles;

    // Panels.
    Ref<CanvasGroup> GAME, LEVELREPEAT, GALLERY, TOYSELECT, SUMMARYBOX, COIN_x15_END_OFFER, SHAREGAME, STARCHESTBOX;
    // A short message over the menus (the share's confirmation, a mail program that would not open).
    Ref<CanvasGroup> NOTICE;
    Ref<Text> NoticeTxt;
    // Single controls.
    Ref<CanvasGroup> PlayCardsButton, SpinWheelButton, Cards24Icon, Wheel24Icon, ShareToFriendButton;
    Ref<CanvasGroup> NonKS_LevelProgressBarCG, NonKS_LevelProgressFillerEdgeCG, KS_PiecesCutCG;
    // The four main panels, filled once the records are loaded.
    std::vector<Ref<CanvasGroup>> canvases;

    // Player-name box.
    Ref<Animator> FadeInAnim, InitialNameBoxAnim;
    Ref<Image> FadeInImg;
    Ref<CanvasGroup> FadeInCG;
    Ref<GameObject> InitialNameBoxObj;
    Ref<InputField> InitialNameInput;
    Ref<Button> NameDoneButton;
    Ref<Text> NameProblemTxt;  // says why NameDoneButton is off

    // Progress display.
    Ref<Image> ExpLevelFillerBar, StarCollectionFillerBar, LevelProgressFillerBar;
    Ref<GameObject> AllStarsCollectedGlowBox;
    Ref<RectTransform> LevelProgressFillerEdgeRect;

    // Daily tasks box, one entry per task.
    static constexpr int kDailyTasks = 3;
    std::array<Ref<GameObject>, kDailyTasks> ChallengeDoneTick, Challenge_ToRewardText, Challenge_RewardedText,
        ChallengeRewardEffect;
    std::array<Ref<Image>, kDailyTasks> ChallengeProgressSlider;
    Ref<GameObject> AllChallengesCompleted;
    std::array<Ref<Button>, 2> CloseDailyTasksButton;

    // Cameras. EffectsCam draws coin flights and presents over the interface at any time; CanvasCam
    // draws the interface and what stands in front of it while the card view is on.
    Ref<Camera> GameMainCamera, CanvasCam, EffectsCam;
    Ref<Canvas> GCCanvas;

    // Reward pictures by item identifier, for the random award's gift displays.
    std::vector<SpritePtr> SoapToys, KSToys, SlimeToys, GCToys, PlasticToys, Knives;
    std::vector<TexturePtr> Platforms, Environments;
    // The price labels of the locked knife, platform and environment boxes.
    Ref<Text> BuyBtnCostTxt_Knife, BuyBtnCostTxt_Platform, BuyBtnCostTxt_Env;

    // The present: its template, the container shown now and its animator.
    PresentTemplate presentContainerPrefab;
    Ref<GameObject> lastPresentStuff;
    Link<PresentBox> lastPresentAnimator;
    // Where a coin present's coins spring from, and the counters the coins and the stars fly to.
    Ref<Transform> PresentCoinsSelfIRect;
    Ref<RectTransform> coinImage, starImage;

    Ref<Animator> LevelRepeatAnimator, LevelUpAnimator;
    Ref<Toggle> CuttingLine_Toggle;
    Ref<GameObject> GuideLineProjector;
    Ref<GameObject> DefaultToyButtonsParent;
    std::string PrivacyPolicyURL = BuildSettings::PrivacyPolicyURL();

    Ref<Text> coinsText, levelText, expText, bestScoreText, currentScoreText, NameTxt, StarsCollectedTxt;
    Ref<Text> LevelUpAnimMsgTxt, LevelUpAnimNumberTxt, KS_PiecesCutTxt;

    // Soap-level progress, written by the cutting code.
    int CurrentStageSoapParticlesCut = 0;
    int TotalSoapParticlesCurrentStage = 0;
    int TargetSoapHitParticlesThreshold = 0;
    int CurrentSoapStage = 0;
    int TotalSoapStages = 0;

    // Records.
    void GetStatData();
    static void SaveStatData();
    static void SaveUnlockData();
    static void SaveUserData();
    // type: 0 soap .. 4 plastic; any other type changes and saves nothing.
    void UnlockToy(int type, int iden);
    void UnlockPalette(int Iden);

    // States and panels.
    void ToggleValueChangedCutGuideLine(bool enabled);
    void SetGame();
    void SetGameFromGallery();
    // Only in GAME; a second call in the same level does nothing.
    void BeginLevelCompleteProcess();
    void SetLevelComplete();
    Routine LevelCompleteCoroutine();
    void ShowGameSummary();
    void ShowGalleryAfterGameEndingFinal();
    // Back to the gallery from a level that is not done: the coins and experience it earned so far are kept
    // and saved; it does not count as a completed level. Only in GAME.
    void LeaveLevelToGallery();
    void UpdateAllUI_Delayed();

    // Daily games and tasks.
    void CheckDailyData();
    void UpdateDailyBox();
    static bool DailyTaskConditionMet(int num);
    void DailyTasksBlockClosingBoxDuringReward();
    Routine DailyTasksCloseBtn_DisableEnable();

    // Player name.
    void CheckNameValidity();
    void SetPlayerName();
    Routine DisablePlayerNameBox();
    // The name as it is kept and shown: without spaces at either end, at most kPlayerNameLength characters,
    // in capitals.
    static std::string PlayerNameFrom(const std::string& typed);
    // A name may be confirmed when it is not empty, not only white space and not only digits.
    static bool IsValidPlayerName(const std::string& typed);
    // Why a typed name cannot be confirmed, for the player; empty while it can, or while nothing is typed.
    static std::string PlayerNameProblem(const std::string& typed);
    static constexpr size_t kPlayerNameLength = 12;

    // Sharing, contact and analytics.
    static constexpr int kShareReward = 50;
    static constexpr float kNoticeSeconds = 2.5f;
    void ShareGameLink();
    // result: the share sheet's answer; only ShareSheet::kShared pays, and only once.
    void AwardCoinsForSharing(int result);
    // False (and a notice) when no mail program could be opened.
    bool ContactByEmail();
    void VisitPrivacyPolicy();
    // Logs the event named by the text, each space turned into "_".
    void FirebaseLogEvent(const std::string& NameOfElementToLog);
    void ShowNotice(const std::string& text);

    // Rewards. Draws a random locked item of the category (0 toy, 1 knife, 2 platform, 3 environment),
    // unlocks it and has the source's display show it; coins when nothing of the kind is left. From the
    // star chest the category is drawn among those with something left.
    void RandomAward(int awardGiftCategory, RandomRewardFrom AwardedFrom);
    // type: the gift type (0 knife, 1 platform, 2 environment, 3 toy); tex may be null.
    void ShowPresentStuff_FW(int type, TexturePtr tex, bool IsCoins);
    void HidePresentStuff();
    Routine HidePresent();
    void PlayControlledCoins();
    Routine CoinsCoroutine();
    void PlayStarParticles();

    // Cameras.
    void MainCamDelayedDisable();
    void StopDelayedDisabledCR();
    // The menus cover the whole screen: a portrait one. A wider window shows the scene beside them, so the
    // 3D camera keeps drawing in the menus.
    static bool MenusCoverTheScreen();
    void SetCardGameRenderMode(bool SetCardsView);

    // Totals and their display.
    // The target is kept within 0..StatData::kMaxTotal.
    void UpdateCoins(int TargetAmount);
    void UpdateCoinsWithoutSaving(int TargetAmount);
    // `total` + `amount` within 0..StatData::kMaxTotal, with no overflow on the way.
    static int AddToTotal(int total, long long amount);
    void UpdateExpTextAndBar();
    Routine LevelUpWithAnimation();
    void UpdateLevelText();
    void UpdateStarsTextAndBar();
    void UpdateBestScoreText();
    void UpdateCurrentScoreText();
    void UpdateGameLevelProgressFillerBar(float targetFillVal);
    void AnimateExpFillerBar(Image* Filler, float targetvalue, float duration);
    void AnimateStarFillerBar(Image* Filler, float targetvalue, float duration);
    void AnimateGameProgressFillerBarWithEdge(Image* Filler, float targetvalue, float duration);
    static Routine UpdateFillBarCR(Ref<Image> Filler, float TargetFillValue, float duration);
    static Routine UpdateFillBarWithEdgeMovingCR(Ref<Image> Filler, float TargetFillValue, float duration,
                                                 Ref<RectTransform> EdgeRect, Ref<CanvasGroup> EdgeCG);
    static Routine Lerp_COINS_UI_Integer_Gradually(int CurrentAmt, int TargetAmt, Ref<Text> Txt, float duration);
    static Routine Increment_Gameover_UI_Integer_Gradually(int CurrentAmt, int TargetAmt, Ref<Text> Txt,
                                                           float duration);

    // The level's progress fill in a soap level: finished stages plus the cut share of the current one.
    float SoapLevelProgress();
    // A new soap toy's bar starts empty: no layer done, nothing cut (the cutter sets the real counts).
    void ResetSoapProgress();
    // The level-up threshold of `level`: V x (2 level + 1).
    int LevelUpThreshold(int level) const;
    // True once loading has finished and the start-up refresh ran.
    bool RecordsLoaded() const { return !canvases.empty(); }

    void ListLinks(LinkCheck& check) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRecordsLoaded();
    void ShowPlayerNameOrAskForIt();
    void CheckDailyFeature(std::string& stamp, bool done, CanvasGroup* button, CanvasGroup* badge);
    void PayDailyTask(int task);
    void ApplyLoadedTotals();
    Routine MainCamDelayedDisableCR();
    Routine CloseNoticeLater();
    void ActivateKnife();
    void ToyReward(RandomRewardFrom AwardedFrom);
    void OtherReward(int RewardTypeIden, RandomRewardFrom AwardedFrom);
    // The toy kinds (game modes, ascending) with at least one toy still locked.
    std::vector<int> OpenToyKinds() const;
    // The award categories with something left, ascending.
    std::vector<int> AvailableCategories() const;
    void ShowGift(RandomRewardFrom AwardedFrom, GiftPictures pictures, int identifier, int giftType);
};

// The rule of the level's display and the counters: a + (b - a) s with s clamped to 0..1, and 3t^2 - 2t^3
// with t clamped to 0..1.
float Lerp01(float a, float b, float s);
float SmoothStep01(float t);

}  // namespace bw
