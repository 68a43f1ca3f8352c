/*
 * Runs a present through idling, opening and closing, with the particles, animation and handler of
 * each state. Start attaches the canvas to the effects camera, launches the timed opening and
 * enters Idle; from then on SetPresentState makes every change of state. Effects play from pools
 * of copies that CopiesOf builds once and later plays reuse. SetGift belongs before Start, since
 * the opening routine takes its label and picture from those values. IsOpened releases the
 * contained items and may lead to Closing, and IsClosed returns to Idle.
 */
#include "rewards/PresentAnimator.h"

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"

namespace bw {
namespace {

// An index outside the list, negative ones included, gives null, so an unknown gift type leaves
// labels and pictures untouched.
template <class T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

// These strings have to match the state names in the animator, since Play and CrossFade are called
// with them. The last return covers a value outside the enum.
const char* PresentAnimator::StateName(AnimNames name) {
    switch (name) {
        case AnimNames::Idle:
            return "Idle";
        case AnimNames::Breath:
            return "Breath";
        case AnimNames::Jump:
            return "Jump";
        case AnimNames::Open:
            return "Open";
        case AnimNames::Explode:
            return "Explode";
        case AnimNames::Close:
            return "Close";
    }
    return "Idle";
}

// Only stores the values. DelayPlayAnimation applies the picture once, so a later call does not
// change what is already shown.
void PresentAnimator::SetGift(int type, TexturePtr tex, bool coins) {
    RewardType = type;
    CurrentAwardTexture = std::move(tex);
    IsCoins = coins;
}

void PresentAnimator::SetContainerClosing(bool closing) {
    if (!MainPresentObjAnimator) return;
    if (closing) {
        MainPresentObjAnimator->SetTrigger(StringConstants::CloseAnimStr);
    } else {
        // Withdraws a close trigger that was set but not yet consumed, so the container does not
        // close on a stale request.
        MainPresentObjAnimator->ResetTrigger(StringConstants::CloseAnimStr);
    }
}

void PresentAnimator::Start() {
    GameController* gc = GameController::Instance.Get();
    if (ThisCanvas && gc) {
        ThisCanvas->worldCamera = gc->EffectsCam.Get();
        ThisCanvas->planeDistance = kPlaneDistance;
    }
    StartRoutine(DelayPlayAnimation(RewardType));
    // Preloading comes before the Idle state below, so its PlayFX finds a filled pool.
    for (Effects* effects : {&IdleFX, &MouseOverFX, &ClickedFX, &CloseBackFX}) {
        if (effects->IsPreLoad) PreloadFX(*effects);
    }
    if (IsPreloadContainedItems) PreloadGameObjects();
    // Has to be fetched before SetPresentState, which skips the animation when this is null.
    animatorComponent = GetComponent<Animator>();
    SetPresentState(PresentStates::Idle);
}

void PresentAnimator::SetPresentState(PresentStates value) {
    // Stored before the handlers run, so a handler that reads the state sees the new one.
    state_ = value;
    Animator* anim = animatorComponent.Get();
    switch (value) {
        case PresentStates::Idle:
            StopFX(MouseOverFX);
            StopFX(CloseBackFX);
            // Idle is blended in over MouseOverFadeOut, while the other states switch with Play.
            if (anim) anim->CrossFade(StateName(IdleAnim), MouseOverFadeOut);
            StartRoutine(PlayFX(IdleFX));
            IdleHandler.Invoke();
            return;
        case PresentStates::MouseOver:
            StopFX(IdleFX);
            StopFX(CloseBackFX);
            if (anim) anim->Play(StateName(MouseOverAnim));
            StartRoutine(PlayFX(MouseOverFX));
            MouseOverHandler.Invoke();
            return;
        case PresentStates::Opening:
            StopFX(IdleFX);
            StopFX(MouseOverFX);
            if (anim) anim->Play(StateName(ClickedAnim));
            StartRoutine(PlayFX(ClickedFX));
            OpeningHandler.Invoke();
            return;
        case PresentStates::Closing:
            StopFX(ClickedFX);
            if (anim) anim->Play(StateName(AnimNames::Close));
            StartRoutine(PlayFX(CloseBackFX));
            ClosingHandler.Invoke();
            return;
    }
}

std::vector<Ref<ParticleSystem>> PresentAnimator::CopiesOf(const Effects& effects) {
    // One slot for each source, with null where a source is missing. The pool is therefore
    // non-empty whenever FX is, which PreloadFX and PlayFX take to mean that the copies exist.
    std::vector<Ref<ParticleSystem>> pool(effects.FX.size());
    Transform* parent = FXRoot ? &FXRoot->transform() : &transform();
    for (size_t i = 0; i < effects.FX.size(); ++i) {
        const ParticleSystem* source = effects.FX[i].Get();
        if (!source) continue;
        GameObject& copy = *scene().Instantiate(source->gameObject(), parent);
        // Rotation and position are reset so the effect sits exactly on its parent, wherever the
        // source was placed.
        copy.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        copy.transform().localPosition = glm::vec3(0.0f);
        copy.SetActive(true);
        ParticleSystem* system = copy.GetComponent<ParticleSystem>();
        system->loop = effects.IsLoop;
        pool[i] = system;
    }
    return pool;
}

void PresentAnimator::PreloadFX(Effects& effects) {
    if (effects.FX.empty() || !effects.Pool.empty()) return;
    effects.Pool = CopiesOf(effects);
}

// The reference is held across the wait, so the Effects must outlive the routine; the ones passed
// here are members of this component.
Routine PresentAnimator::PlayFX(Effects& effects) {
    if (effects.FX.empty()) co_return;
    // Built before the delay, so the cost of copying does not fall on the moment the effect should
    // appear.
    if (effects.Pool.empty()) effects.Pool = CopiesOf(effects);
    if (effects.Delay > 0.0f) co_await WaitSeconds(effects.Delay);
    // Compares addresses, not contents: only the ClickedFX member itself brings the coin sound,
    // and only for a coin present.
    const bool coinSound = &effects == &ClickedFX && IsCoins;
    for (const Ref<ParticleSystem>& system : effects.Pool) {
        if (!system) continue;
        system->Play();
        if (coinSound && PresentSoundSrc) PresentSoundSrc->Play();
    }
}

void PresentAnimator::StopFX(const Effects& effects) {
    for (const Ref<ParticleSystem>& system : effects.Pool) {
        if (system) system->StopEmitting();
    }
}

// Label and picture are set before the first wait, so they are ready when AwardObj appears after
// the opening. A coin present skips both and leaves AwardObj as it is.
Routine PresentAnimator::DelayPlayAnimation(int type) {
    if (!IsCoins) {
        if (CanvasGroup* label = Entry(AwardTypeCGs, type)) label->SetAlpha(1.0f);
        if (RawImage* picture = Entry(AwardTypeTextures, type)) picture->texture = CurrentAwardTexture;
    }
    co_await WaitSeconds(kOpenAfterSeconds);
    SetPresentState(PresentStates::Opening);
    co_await WaitSeconds(kShowGiftAfterOpeningSeconds);
    if (!IsCoins && AwardObj) AwardObj->SetActive(true);
}

void PresentAnimator::PreloadGameObjects() {
    if (ContainedItems.empty()) return;
    // Sized to match ContainedItems, with null for missing items, which ActivateGameObjects skips.
    containedItemsPool.assign(ContainedItems.size(), nullptr);
    for (size_t i = 0; i < ContainedItems.size(); ++i) {
        const GameObject* item = ContainedItems[i].Get();
        if (!item) continue;
        GameObject& copy = *scene().Instantiate(*item, &transform());
        copy.transform().SetPosition(glm::vec3(0.0f));
        // Copies stay hidden until IsOpened activates them.
        copy.SetActive(false);
        containedItemsPool[i] = &copy;
    }
}

void PresentAnimator::ActivateGameObjects() {
    if (ContainedItems.empty()) return;
    // Builds the copies on first use when Start did not preload them; later openings activate the
    // same ones again.
    if (containedItemsPool.empty()) PreloadGameObjects();
    for (const Ref<GameObject>& item : containedItemsPool) {
        if (item) item->SetActive(true);
    }
}

void PresentAnimator::IsOpened() {
    ActivateGameObjects();
    StartRoutine(CloseBackDelayed());
}

Routine PresentAnimator::CloseBackDelayed() {
    // Both switches must be on for the present to close by itself; otherwise it stays open. With
    // both on, a delay of zero or less closes it without a wait.
    if (!EnableCloseBack || !AutoCloseBack) co_return;
    if (CloseBackDelay > 0.0f) co_await WaitSeconds(CloseBackDelay);
    SetPresentState(PresentStates::Closing);
}

void PresentAnimator::IsClosed() { SetPresentState(PresentStates::Idle); }

}  // namespace bw
