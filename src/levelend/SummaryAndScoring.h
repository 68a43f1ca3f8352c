#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/links/Knife.h"
#include "core/links/LevelSummary.h"
#include "core/links/Link.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSource;
class Button;
class GameController;
class RawImage;
class Text;

// The level summary box: times the level, fills the summary with counted values and closes it, through
// the eight-fold coins reward and the fifteen-fold coins offer when the player takes them.
class SummaryAndScoring : public Component, public LevelSummary, public HasLinks {
public:
    Ref<RawImage> Mascot;
    Ref<Text> GameEndMessage;
    Ref<Text> SummaryCurrScoreTxt, SummaryBestScoreTxt, SummaryCoinsGainedTxt, SummaryExpTxt, SummaryTimeTakenTxt;
    Ref<GameController> GC;
    // The knife's contact component, which puts the cutting sounds to rest.
    Link<KnifeSounds> KnfSnd;
    Ref<AudioSource> CountingSoundSource;
    Ref<Button> AdX8Button, AdX15Button;
    std::vector<TexturePtr> MascotTex;
    // The closing lines of the material that was played, by game mode; GameEndDialogues is the set in use.
    std::array<std::vector<std::string>, kGameModeCount> DialoguesByMode;
    std::vector<std::string> GameEndDialogues;
    int CoinThresholdForx15Offer = 10;
    RoutineHandle LevelTimerCR, CountingSoundCR;
    int TimeInLevelSec = 0;
    float CountDelay = 4.0f;

    static constexpr int kX8Factor = 8;
    static constexpr int kX15Factor = 15;
    static constexpr float kAfterX8Seconds = 2.0f;
    static constexpr float kAfterX15Seconds = 0.75f;

    // Restarts the level's clock from 0; the spawn manager calls it when a level is ready to play.
    void StartLevelTimer();
    Routine GameTimeCounter();
    void SetRandomGameEndBoxUI() override;
    void StopCountingSound() override;
    // Stops the level's clock and enables the reward controls; the time as "mm:ss".
    std::string GetLevelTimeWhileShowingSummary();
    Routine PlayCountingSound();
    void FinalizePanel(bool x8OfferDone);
    Routine FinalizePanelCR(bool x8OfferDone);
    void FinalizePanelX15(bool x15_OfferDone);
    Routine FinalizePanel_To_Gallery_From_X15_Offer_CR(bool x15_OfferDone);

    // Whole minutes (they go past 59) and the remaining seconds, each at least two digits.
    static std::string FormatLevelTime(int seconds);
    // The line with the player's name, or with "!" alone for the default name.
    static std::string ClosingLine(const std::string& line, const std::string& playerName);

    void ListLinks(LinkCheck& check) const override;
};

}  // namespace bw
