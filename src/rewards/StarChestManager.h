#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/links/GiftDisplays.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class GameController;
class GameObject;
class Image;
class StarChestPrefab;
class Text;

// The star box of the menu: how many stars are found, how many the chest still wants, and once nine are
// found the claim, which empties the count and opens the wooden chest with a random gift.
class StarChestManager : public Component, public StarChest {
public:
    // Builds the chest with its canvases at its own place, no parent, and returns its root.
    using ChestTemplate = std::function<GameObject&()>;

    Ref<StarChestPrefab> StrPrf;
    Ref<GameController> GC;
    Ref<Text> RemainingStarsMsgTxt, StarsCountTxt;
    Ref<Image> StarSlider;
    std::vector<Ref<GameObject>> RemainingElements, TakeGiftNowElements;
    ChestTemplate StarChestClaimPrefab;
    SpritePtr CoinsSprite;

    static constexpr float kStarFill = 0.11111111f;

    void UpdateStarManagerUI(int Stars) override;
    void SetStarBoxUI(bool StarsFull, const std::string& StarsCount, const std::string& RemainingStarsDialogue,
                      float StarsBarFillAmount);
    void ClaimRewardsAndResetStars();
    void SetGiftFrameForAward(GiftPictures pictures, int ObjIdentifier, int RewardType) override;
    void SetGiftFrameCoinAward(int Amount) override;

    // The ribbon over a gift of this type (0 knife, 1 platform, 2 environment, 3 toy, else coins).
    static const char* RibbonFor(int RewardType);
};

}  // namespace bw
