#pragma once
#include <functional>

#include "platform/render/Texture.h"

namespace bw {

class GameObject;

// The animated present box, as the controller fills it and takes it away. The present animator
// implements it.
class PresentBox {
public:
    // The gift, set before the present's first frame, where it is read: its gift type (0 knife,
    // 1 platform, 2 environment, 3 toy), its picture (may be null) and whether the box holds coins.
    virtual void SetGift(int RewardType, TexturePtr CurrentAwardTexture, bool IsCoins) = 0;
    // Added to what runs when the present opens.
    virtual void AddOpeningHandler(std::function<void()> handler) = 0;
    // The container's closing animation on (true) or its trigger taken back.
    virtual void SetContainerClosing(bool closing) = 0;

protected:
    ~PresentBox() = default;
};

// Builds a present container at the template's own place, with no parent, and returns its root.
using PresentTemplate = std::function<GameObject&()>;

}  // namespace bw
