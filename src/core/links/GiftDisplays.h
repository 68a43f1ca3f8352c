#pragma once
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"

namespace bw {

// The pictures a gift display picks from: exactly one of the two is given, the other is null, and the
// display shows the entry at the item's identifier. Sprites for toys and knives, textures for
// platforms and environments.
struct GiftPictures {
    const std::vector<SpritePtr>* sprites = nullptr;
    const std::vector<TexturePtr>* textures = nullptr;

    // The picture at `identifier`, or null when the set has none there.
    TexturePtr At(int identifier) const;
};

// The star box in the menu and its chest, as the controller refreshes the box and the random award fills
// the opened chest. The star chest manager implements it.
class StarChest {
public:
    // The box for `Stars` found: texts, bar, and the claim once the chest is full.
    virtual void UpdateStarManagerUI(int Stars) = 0;
    // rewardType: the gift type (0 knife, 1 platform, 2 environment, 3 toy).
    virtual void SetGiftFrameForAward(GiftPictures pictures, int ObjIdentifier, int RewardType) = 0;
    // Shows the coins gift and adds Amount coins.
    virtual void SetGiftFrameCoinAward(int Amount) = 0;

protected:
    ~StarChest() = default;
};

// The fortune wheel's gift displays, as the random award fills them. The wheel implements it.
class WheelGifts {
public:
    // Shows the item's picture in a present and ends the wheel's spin.
    virtual void SetGiftBoxForAward(GiftPictures pictures, int Identifier, int type) = 0;
    // Run by the controller: shows the already-unlocked box with the name and the coins, pays them and
    // ends the spin.
    virtual Routine ShowAlreadyUnlockedBox(int rewardCoins, std::string Message) = 0;

protected:
    ~WheelGifts() = default;
};

}  // namespace bw
