/*
 * Looks up saved toys, prices and completes the sale of a painted toy, and refreshes the toy
 * menus. A sale runs in two steps that share state: GetToySellCost leaves the price in the game
 * controller, and ActualDeleteToyBtnGallery later pays that amount for the toy held in
 * ToBeDeletedToyClass. Both must therefore be set for the same toy before the sale is completed.
 */
#include "customise/ToyShelf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "customise/DefaultToyButton.h"
#include "customise/GalleryManager.h"
#include "platform/core/Log.h"
#include "presentation/SoundManager.h"

namespace bw {

std::shared_ptr<SavedUserToyData> ToyShelf::SavedToyWithIcon(int icon) {
    const auto& toys = GameController::UserCreatedData_Current;
    if (!toys) return nullptr;
    const auto found = std::find_if(toys->Saved_UserToys.begin(), toys->Saved_UserToys.end(),
                                    [icon](const auto& toy) { return toy->IconIdentifier == icon; });
    return found == toys->Saved_UserToys.end() ? nullptr : *found;
}

int ToyShelf::GetToySellCost(int ToyGameMode, int iden) {
    const auto found = std::find_if(DefaultToys.begin(), DefaultToys.end(), [&](const Ref<DefaultToyButton>& b) {
        return b && static_cast<int>(b->ToyMode) == ToyGameMode && b->Identifier == iden;
    });
    int value = kUnknownToySellValue;
    // Half the cost, rounded down: 500 gives 250 and 5 gives 2. A cost of 1 or less would halve to
    // nothing, so it gets the fixed free-toy value; a toy not in the list keeps the unknown value.
    if (found != DefaultToys.end()) value = (*found)->Cost > 1 ? (*found)->Cost / 2 : kFreeToySellValue;
    if (GC) GC->CoinsDeltaPurchaseOrSell = value;
    return value;
}

void ToyShelf::ActualDeleteToyBtnGallery() {
    // Without a pending toy nothing is deleted or paid, so a repeated call after a finished sale
    // has no effect.
    if (!ToBeDeletedToyClass || !GC) return;
    const int icon = ToBeDeletedToyClass->IconIdentifier;
    const std::string folder = GalMgr ? GalMgr->IconsFolderPath : std::string();
    std::error_code error;
    // With an error code the removal reports failure instead of throwing, and a file that is
    // already gone is not an error. A failed removal is logged and the sale still goes through.
    std::filesystem::remove(folder + std::to_string(icon) + StringConstants::PNGStr, error);
    if (error) log::Warning("Gallery: cannot delete icon " + std::to_string(icon) + ": " + error.message());
    if (GameController::UserCreatedData_Current) {
        GameController::UserCreatedData_Current->Remove(ToBeDeletedToyClass.get());
        GameController::SaveUserData();
    }
    if (GalMgr) GalMgr->DeleteSpecificInGalleryUI(icon);
    if (Snd) Snd->PlayOneShot(Snd->Purchase);
    // UpdateCoins is given the new total, not the difference.
    GC->UpdateCoins(GameController::COINS + GC->CoinsDeltaPurchaseOrSell);
    ToBeDeletedToyClass = nullptr;
}

void ToyShelf::UpdateALLGalleryUI() {
    if (GalMgr) GalMgr->UpdateALLGalleryUI();
}

void ToyShelf::UpdateDefaultToyMenu() {
    const auto& unlocks = GameController::UnlocksData_Current;
    if (!unlocks) return;
    for (const Ref<DefaultToyButton>& button : DefaultToys) {
        if (!button) continue;
        const auto* flags = unlocks->ToyUnlocks(static_cast<int>(button->ToyMode));
        // A missing flag list or an identifier outside it shows the toy as locked; testing this
        // first also keeps the lookup below within the list.
        const bool valid = flags && button->Identifier >= 0 && button->Identifier < static_cast<int>(flags->size());
        button->InitializeUnlockable(valid && (*flags)[static_cast<size_t>(button->Identifier)]);
    }
}

}  // namespace bw
