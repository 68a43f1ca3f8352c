#pragma once
#include <cstdint>
#include <functional>

#include "core/links/LockableButton.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AdmobManager;
class CanvasGroup;
class GameController;
class Image;
class SoundManager;
class TableAndLightingThemer;
class Text;
class UIController;

// A selection button of a table, knife or sky: an unlocked one is chosen with a click, a locked one opens
// its kind's locked-item box with the price, from which the player buys it with coins or unlocks it by
// watching a sponsor break.
class UnlockableObject : public Component, public LockableButton {
public:
    enum class UnlockableObjectType : int32_t { Platform = 0, Knife = 1, Environment = 2 };
    // The themer's choice of this kind, given the item's identifier.
    using SetObjectDelegate = std::function<void(int Identifier)>;

    UnlockableObjectType ThisUnlockable = UnlockableObjectType::Knife;
    Ref<CanvasGroup> LockButtonCG;  // the lock drawn over the button while locked
    Ref<GameController> GC;
    Ref<SoundManager> Snd;
    Ref<UIController> UI;
    Ref<AdmobManager> Ads;
    Ref<TableAndLightingThemer> Themer;
    bool IsUnlocked = false;
    int Identifier = 0;
    int Cost = 0;
    // The item's picture, and the picture of its kind's locked-item box that shows it while the box is open.
    SpritePtr Picture;
    Ref<Image> BoxPicture;
    // Bound on the first click, for the button's lifetime.
    Ref<CanvasGroup> LockedBox;
    Ref<Text> ChosenLockBoxTextRef;
    SetObjectDelegate SetMethod;

    UnlockableObject() = default;
    UnlockableObject(const UnlockableObject&) = default;

    void InitializeUnlockable(bool unlocked) override;
    void OnClickButton();

private:
    void BindToKind();
};

}  // namespace bw
