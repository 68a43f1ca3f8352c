#pragma once
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Animator;
class Canvas;
class GameObject;
class RawImage;
class Text;

// The wooden chest a claim of nine stars opens in front of the interface: the gift's picture and ribbon
// over it, its own animations, and its close-down.
class StarChestPrefab : public Component {
public:
    Ref<GameObject> TopParentObject;
    Ref<RawImage> AwardRawImageRenderer;
    Ref<Text> RibbonMessageTxt;
    Ref<Canvas> ChestCanvas, ObjTypeTextCanvas, ObjImageCanvas;
    Ref<Animator> ChestAnim;        // lid and body; "move"
    Ref<Animator> ChestParentAnim;  // the whole chest; trigger "close"
    Ref<GameObject> CoinRain;       // shown with a coins gift

    static constexpr float kShownSeconds = 6.0f;
    static constexpr float kClosingSeconds = 0.75f;

    // Shows the chest for kShownSeconds, closes it and takes it away with the card view. AwObj is not used.
    Routine AnimateChest(SpritePtr AwObj);
    // An animation event: the lid starts to move.
    void AnimTrigger();
};

}  // namespace bw
