// Loading and saving the controller's three records, and the start-up refresh that follows the load.
#include <algorithm>
#include <functional>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/RecordFiles.h"
#include "core/StringConstants.h"
#include "core/TimeDifference.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace bw {

// Loads the records one after another, each from the callback of the one before, so
// OnRecordsLoaded runs only when all three are in place. If the controller goes away in between,
// the chain stops at the next check of `self`.
void GameController::GetStatData() {
    // Set before any load starts, so that TimeDifference can save the statistics through the
    // controller.
    TimeDifference::SaveStatData = &GameController::SaveStatData;
    Ref<GameController> self = this;
    LoadRecord<StatData>(
        StringConstants::StatData_FileName, [] { return StatData(); },
        [self](auto stats) {
            // The records are static and are stored without `self`, so this check is what keeps a
            // late load from replacing them after the controller is gone.
            if (!self) return;
            StatData_Current = std::move(stats);
            LoadRecord<UserCreatedData>(
                StringConstants::UserCreatedData_FileName, [] { return UserCreatedData(); },
                [self](auto toys) {
                    if (!self) return;
                    UserCreatedData_Current = std::move(toys);
                    LoadRecord<UnlocksData>(StringConstants::UnlocksData_FileName, &UnlocksData::NewForFirstStart,
                                            [self](auto unlocks) {
                                                if (!self) return;
                                                UnlocksData_Current = std::move(unlocks);
                                                self->OnRecordsLoaded();
                                            });
                });
        });
}

void GameController::SaveStatData() { SaveRecord(StringConstants::StatData_FileName, StatData_Current); }

void GameController::SaveUnlockData() { SaveRecord(StringConstants::UnlocksData_FileName, UnlocksData_Current); }

void GameController::SaveUserData() { SaveRecord(StringConstants::UserCreatedData_FileName, UserCreatedData_Current); }

void GameController::UnlockToy(int type, int iden) {
    if (!UnlocksData_Current) return;
    auto* toys = UnlocksData_Current->ToyUnlocks(type);
    // An unknown type or an identifier outside the list changes nothing and saves nothing.
    if (toys == nullptr || iden < 0 || iden >= static_cast<int>(toys->size())) return;
    (*toys)[iden] = true;
    SaveUnlockData();
    Toys->UpdateDefaultToyMenu();
}

void GameController::UnlockPalette(int Iden) {
    if (!UnlocksData_Current || Iden < 0 || Iden >= UnlocksData::kPaletteCount) return;
    UnlocksData_Current->Palette_Unlocks[Iden] = true;
    SaveUnlockData();
    PaintPalettes->UpdatePalettesUI();
    // Bought while in view, it paints the next stroke.
    PaintPalettes->SelectPaletteInView();
}

void GameController::OnRecordsLoaded() {
    ShowPlayerNameOrAskForIt();
    // Must come before the refresh: UpdateStarsTextAndBar writes CURRENTSTARS back into the record
    // and saves it, so stars not yet taken from the record would overwrite the stored ones.
    ApplyLoadedTotals();
    UpdateAllUI_Delayed();
}

void GameController::ApplyLoadedTotals() {
    COINS = StatData_Current->COINS;
    // Written directly, without the count-up that UpdateCoins would start.
    if (coinsText) coinsText->text = std::to_string(COINS);
    LEVEL = StatData_Current->LEVEL;
    EXP = StatData_Current->EXP;
    BESTSCORE = StatData_Current->BESTSCORE;
    CURRENTSCORE = 0;
    // Keeps the star bar's share, CURRENTSTARS / kMaxStars, within 0 to 1 whatever was stored.
    CURRENTSTARS = std::clamp(StatData_Current->CURRENTSTARS, 0, kMaxStars);
}

void GameController::UpdateAllUI_Delayed() {
    UpdateLevelText();
    UpdateStarsTextAndBar();
    UpdateDailyBox();
    // Can raise the level when the loaded experience is above the threshold; LevelUpWithAnimation
    // then updates the level text again itself.
    UpdateExpTextAndBar();
    UpdateBestScoreText();
    UpdateCurrentScoreText();
    StarMgr->UpdateStarManagerUI(CURRENTSTARS);
    CheckDailyData();
    canvases = {GAME, LEVELREPEAT, GALLERY, TOYSELECT};
    PaintPalettes->UpdatePalettesUI();
    Toys->UpdateDefaultToyMenu();
    Toys->UpdateALLGalleryUI();
    // The share reward is paid once, so its button is shown only while the record says it is still
    // open.
    if (StatData_Current->SHARED_TO_FRIENDS_DONE) {
        MyUtils::DisableCG(ShareToFriendButton.Get());
    } else {
        MyUtils::EnableCG(ShareToFriendButton.Get());
    }
}

}  // namespace bw
