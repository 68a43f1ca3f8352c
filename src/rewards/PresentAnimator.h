#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/links/Present.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Event.h"

namespace bw {

class Animator;
class AudioSource;
class Canvas;
class CanvasGroup;
class GameObject;
class ParticleSystem;
class RawImage;

// The animated present box in front of the interface. Given its gift before its first frame, it runs by
// itself: it idles, opens a second later with its effects, shows the gift's label and picture (or lets
// the coins out), and closes back when both close-back flags say so. Each state plays the effects
// prepared for it at the first frame and calls its handler.
class PresentAnimator : public Component, public PresentBox {
public:
    enum class AnimNames : int32_t { Idle = 0, Breath = 1, Jump = 2, Open = 3, Explode = 4, Close = 5 };
    enum class PresentStates : int32_t { Idle = 0, MouseOver = 1, Opening = 2, Closing = 3 };
    using Handler = Event<>;

    // The particle systems of one state, their copies made at the first frame, and how they play.
    struct Effects {
        std::vector<Ref<ParticleSystem>> FX;  // sources; entries may be empty
        bool IsPreLoad = true;
        float Delay = 0.0f;
        bool IsLoop = false;
        std::vector<Ref<ParticleSystem>> Pool;
    };

    Ref<Canvas> ThisCanvas;
    std::vector<Ref<CanvasGroup>> AwardTypeCGs;    // per gift type, its label
    std::vector<Ref<RawImage>> AwardTypeTextures;  // per gift type, the image that shows the gift
    Ref<AudioSource> PresentSoundSrc;
    bool IsCoins = false;
    TexturePtr CurrentAwardTexture;
    int RewardType = 0;
    Ref<GameObject> AwardObj;
    Ref<Animator> animatorComponent;       // taken from the present's object at the first frame
    Ref<Animator> MainPresentObjAnimator;  // the container's; trigger "close"
    Ref<GameObject> FXRoot;                // the present's own object when empty
    std::vector<Ref<GameObject>> ContainedItems;
    bool IsPreloadContainedItems = true;
    std::vector<Ref<GameObject>> containedItemsPool;

    AnimNames IdleAnim = AnimNames::Idle;
    Effects IdleFX;
    Handler IdleHandler;
    AnimNames MouseOverAnim = AnimNames::Breath;
    float MouseOverFadeOut = 0.5f;  // cross-fade into the idle state, seconds
    Effects MouseOverFX;
    Handler MouseOverHandler;
    AnimNames ClickedAnim = AnimNames::Open;
    Effects ClickedFX;
    Handler OpeningHandler;
    bool EnableCloseBack = false;
    bool AutoCloseBack = false;
    float CloseBackDelay = 1.0f;
    Effects CloseBackFX;
    Handler ClosingHandler;

    static constexpr float kPlaneDistance = 7.0f;
    static constexpr float kOpenAfterSeconds = 1.0f;
    static constexpr float kShowGiftAfterOpeningSeconds = 1.0f;

    void SetPresentState(PresentStates value);
    PresentStates State() const { return state_; }
    // Animation events at the end of the opening and of the closing.
    void IsOpened();
    void IsClosed();

    void SetGift(int type, TexturePtr tex, bool coins) override;
    void AddOpeningHandler(std::function<void()> handler) override { OpeningHandler.AddListener(std::move(handler)); }
    void SetContainerClosing(bool closing) override;

    // The animator state that plays an animation name.
    static const char* StateName(AnimNames name);

protected:
    void Start() override;

private:
    void PreloadFX(Effects& effects);
    Routine PlayFX(Effects& effects);
    static void StopFX(const Effects& effects);
    Routine DelayPlayAnimation(int type);
    Routine CloseBackDelayed();
    void PreloadGameObjects();
    void ActivateGameObjects();
    std::vector<Ref<ParticleSystem>> CopiesOf(const Effects& effects);

    PresentStates state_ = PresentStates::Idle;
};

}  // namespace bw
