#pragma once
#include <memory>
#include <vector>

#include "core/links/Menus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class DefaultToyButton;
class GalleryManager;
class GameController;
class SavedUserToyData;
class SoundManager;
class Text;
class UserToyButton;

// The game controller's side of the two toy menus: the default toys with their lock states, the pending
// sale of a painted toy and its price.
class ToyShelf : public Cloneable<ToyShelf>, public ToyMenus {
public:
    static constexpr int kFreeToySellValue = 200;
    static constexpr int kUnknownToySellValue = 300;

    std::vector<Ref<DefaultToyButton>> DefaultToys;
    Ref<UserToyButton> ToBeDeletedToyBtn;
    std::shared_ptr<SavedUserToyData> ToBeDeletedToyClass;
    Ref<Text> SellToyProfitAmountTxt, BuyBtnCostTxt_Toy;
    Ref<GameController> GC;
    Ref<SoundManager> Snd;
    Ref<GalleryManager> GalMgr;

    // Coins paid for a painted toy of default toy (ToyGameMode, iden); also kept as the pending amount.
    int GetToySellCost(int ToyGameMode, int iden);
    // Sells the pending toy: icon file and record gone, its cell emptied, the coins paid.
    void ActualDeleteToyBtnGallery();
    // Every default toy in its saved lock state.
    void UpdateDefaultToyMenu() override;
    // The gallery's cells as the painted-toy record holds them.
    void UpdateALLGalleryUI() override;

    // The first saved toy whose icon identifier is `icon`, or null.
    static std::shared_ptr<SavedUserToyData> SavedToyWithIcon(int icon);
};

}  // namespace bw
