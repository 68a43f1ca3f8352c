/*
 * Runs the card game from opening the panel to paying the chosen amount. A watched break leads
 * through AdmobManager back to SpinCards, whose routine spins and brakes the cards and then lets
 * their faces take taps. SelectCard hands over to CardFlipAnimate, which hides the real cards and
 * plays the reveal on copies, so the originals remain for the next opening. The camera is shared:
 * OnPanelOpened saves its field of view and LeaveCardView has to restore it on both ways out.
 */
#include "rewards/DailyCardGame.h"

#include "core/GameController.h"
#include "core/TimeDifference.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"
#include "rewards/CardObj.h"
#include "rewards/SponsorBreak.h"

namespace bw {
namespace {

constexpr float kStillDrag = 5.0f;
constexpr float kSpinUpSeconds = 0.1f;
constexpr float kSlowDownSeconds = 1.5f;
constexpr float kTurnOverSeconds = 0.5f;
constexpr float kShowFacesSeconds = 0.5f;
constexpr float kCoinsAfterFlight = 0.3f;
constexpr float kPayAfterFlightSeconds = 2.5f;
constexpr float kHideOthersEverySeconds = 0.1f;
// Where the chosen card comes to rest, in the card view's own space: well in front of the others.
constexpr glm::vec3 kFrontPosition{0.0f, 0.2f, -3.2f};
constexpr const char* kTurnOverState = "TurnOver";

void SetFace(CardObj& card, float alpha, bool tappable) {
    CanvasGroup* face = card.Canvas.Get();
    if (!face) return;
    face->SetAlpha(alpha);
    face->interactable = tappable;
    face->blocksRaycasts = tappable;
}

// Still means that the hinge brakes and the drag is raised to help it; spinning needs zero drag so
// that the motor is not held back.
void SetStill(CardObj& card, bool still) {
    card.SetSpinning(!still);
    if (card.Rbd) card.Rbd->drag = still ? kStillDrag : 0.0f;
    if (card.Rbd) card.Rbd->angularDrag = still ? kStillDrag : 0.0f;
}

void ResetVisual(CardObj& card) {
    if (card.CardTransform) card.CardTransform->SetLocalEulerAngles(glm::vec3(0.0f));
}

}  // namespace

void DailyCardGame::OpenCardsPanel() {
    GC->SetCardGameRenderMode(true);
    OnPanelOpened();
    UI->OpenNormalPanel(UI->DAILYCARDSPANEL.Get());
}

void DailyCardGame::CloseCardsPanel() {
    // Stopped first, or a running spin would later show the prompt and make faces tappable on a
    // closed panel.
    SpinCR.Stop();
    UI->CloseNormalPanel(UI->DAILYCARDSPANEL.Get());
    for (const Ref<GameObject>& card : CardGOs) card->SetActive(false);
    LeaveCardView();
}

void DailyCardGame::LeaveCardView() {
    GC->SetCardGameRenderMode(false);
    // Zero means that no field of view has been saved yet, so the camera is left as it is.
    if (interfaceFieldOfView_ > 0.0f) Cam->fieldOfView = interfaceFieldOfView_;
}

void DailyCardGame::OnPanelOpened() {
    // The star chest shares this camera at its own field of view; it gets it back when the cards leave.
    interfaceFieldOfView_ = Cam->fieldOfView;
    Cam->fieldOfView = kFieldOfView;
    for (const Ref<GameObject>& card : CardGOs) card->SetActive(true);
    SpinButton->SetActive(true);
    CloseButton->SetActive(true);
    SelectCardText->SetActive(false);
    for (const Ref<CardObj>& card : Cards) {
        SetFace(*card, 0.0f, false);
        ResetVisual(*card);
        SetStill(*card, true);
    }
}

// The cards stand in front of the whole interface: a sponsor break over them hides them while it shows.
void DailyCardGame::Update() {
    const bool breakShown = SponsorBreak::instance && SponsorBreak::instance->Showing();
    // Acts on a change of state, not in every frame.
    if (breakShown == hiddenForBreak_) return;
    // Cards that are not on show are left alone and the break is not recorded, so its end does not
    // switch on cards of a closed panel.
    if (breakShown && (CardGOs.empty() || !CardGOs.front()->activeSelf())) return;
    hiddenForBreak_ = breakShown;
    for (const Ref<GameObject>& card : CardGOs) card->SetActive(!breakShown);
}

void DailyCardGame::ShowAdForCardSpin() {
    Admgr->PrepareAndShowRewardedVideoType(static_cast<int>(AdmobManager::TypeOfRewardAd::CardSpinWheel));
}

void DailyCardGame::SpinCards() {
    SpinCR.Stop();
    SpinCR = StartRoutine(SpinCardCR());
    // Stays hidden through the spin and the choice, and returns after the payment or when the
    // panel is opened again.
    CloseButton->SetActive(false);
}

Routine DailyCardGame::SpinCardCR() {
    SndMgr->PlayOneShot(SndMgr->StartBonusSpin);
    SpinButton->SetActive(false);
    SndMgr->PlayOneShot(SndMgr->CardSpinBegin);
    for (const Ref<CardObj>& card : Cards) {
        ResetVisual(*card);
        SetStill(*card, false);
    }
    co_await WaitSeconds(kSpinUpSeconds);
    for (const Ref<CardObj>& card : Cards) ResetVisual(*card);
    co_await WaitSeconds(Random::Range(kMinSpinSeconds, kMaxSpinSeconds));
    for (const Ref<CardObj>& card : Cards) {
        ResetVisual(*card);
        SetStill(*card, true);
    }
    // Gives the brake time to bring the cards to rest before they can be tapped.
    co_await WaitSeconds(kSlowDownSeconds);
    SelectCardText->SetActive(true);
    SetFacesTappable(true);
}

// Keeps each face's alpha. After a spin the faces are still transparent, so they take the tap
// without giving away the amounts.
void DailyCardGame::SetFacesTappable(bool tappable) {
    for (const Ref<GameObject>& card : CardGOs) {
        if (CardObj* obj = card->GetComponent<CardObj>())
            SetFace(*obj, obj->Canvas ? obj->Canvas->alpha() : 0.0f, tappable);
    }
}

void DailyCardGame::SelectCard(CardObj& Card) {
    // Comes first so that a second tap cannot choose another card during the reveal.
    SetFacesTappable(false);
    AmountToReward = Card.AmountToBeRewarded;
    SelectCardText->SetActive(false);
    CardFlipAnimCR.Stop();
    CardFlipAnimCR = StartRoutine(CardFlipAnimate(&Card));
}

Routine DailyCardGame::CardFlipAnimate(Ref<CardObj> SelectedCard) {
    const int amount = SelectedCard ? SelectedCard->AmountToBeRewarded : AmountToReward;
    std::vector<Ref<CardObj>> copies;
    std::vector<Ref<GameObject>> copyObjects;
    // Copies the cards while they are still switched on; the originals are hidden in the loop
    // after this one.
    for (const Ref<GameObject>& card : CardGOs) {
        GameObject& copy = *scene().Instantiate(*card, &transform());
        copyObjects.emplace_back(&copy);
        copies.emplace_back(copy.GetComponent<CardObj>());
    }
    for (const Ref<GameObject>& card : CardGOs) card->SetActive(false);
    Ref<CardObj> chosen;
    for (const Ref<CardObj>& copy : copies) {
        // The chosen copy is recognised by its amount, so the amounts must differ: of two equal
        // ones the later would be taken.
        if (copy->AmountToBeRewarded == amount) chosen = copy;
        // With the joint and the body gone, physics no longer moves the copy against its animation
        // and the flight below.
        if (copy->Joint) scene().Destroy(copy->Joint.Get());
        if (copy->Rbd) scene().Destroy(copy->Rbd.Get());
        SetFace(*copy, 0.0f, false);
        if (Animator* anim = copy->Anim.Get()) {
            anim->SetEnabled(true);
            anim->Play(kTurnOverState);
        }
    }
    co_await WaitSeconds(kTurnOverSeconds);
    for (const Ref<CardObj>& copy : copies) SetFace(*copy, 1.0f, false);
    co_await WaitSeconds(kShowFacesSeconds);

    if (chosen->CardSelectedPS) chosen->CardSelectedPS->SetActive(true);
    DelayDisableCanvasesCR.Stop();
    // Runs beside the flight, so the other cards vanish while the chosen one comes forward.
    DelayDisableCanvasesCR = StartRoutine(DelayDisableOtherCardCanvases(copies, chosen));
    // The chosen card draws over the others on its way to the front.
    chosen->transform().SetAsLastSibling();
    float t = 0.0f;
    bool coinsShown = false;
    for (;;) {
        t += Time::deltaTime;
        Transform& card = chosen->transform();
        // Moves by a share of the remaining way: at t = 0.5 half of what is left is covered in
        // that frame.
        card.localPosition += (kFrontPosition - card.localPosition) * SmoothStep01(t);
        co_await NextFrame();
        if (t > 1.0f) break;
        // The flag makes the coins and their sound start once, in the first frame past 0.3
        // seconds, though the loop runs on to 1 second.
        if (!coinsShown && t > kCoinsAfterFlight) {
            coinsShown = true;
            if (chosen->CardCoinPS) chosen->CardCoinPS->SetActive(true);
            SndMgr->PlayOneShot(SndMgr->CoinsWonFromCards);
        }
    }
    co_await WaitSeconds(kPayAfterFlightSeconds);

    // COINS is read after the waits, so coins gained in the meantime are kept in the new total.
    GC->UpdateCoins(AmountToReward + GameController::COINS);
    // Needs the chosen copy and the card view's field of view, so it runs before the copies are
    // destroyed and the camera is restored.
    FlyCoinsFrom(chosen->transform().position());
    StatData& stats = *GameController::StatData_Current;
    // Set before the time stamp call, which writes the statistics, so both are saved together.
    stats.DAILY_PLAYING_CARDS_DONE = true;
    TimeDifference::SaveCurrentTime(stats.LAST_TIMESTAMP_CARDS);  // saves the statistics
    GC->CheckDailyData();

    CloseButton->SetActive(true);
    CanvasGroup* panel = UI->DAILYCARDSPANEL.Get();
    UI->CloseNormalPanel(panel);
    UI->SetPanelChildAnimators(panel, false);
    for (const Ref<GameObject>& copy : copyObjects) {
        if (GameObject* object = copy.Get()) scene().Destroy(object);
    }
    LeaveCardView();
}

// The coins fly from the card, as the effects camera sees the place where the card view shows it.
void DailyCardGame::FlyCoinsFrom(glm::vec3 cardPosition) {
    const Camera* effects = GC->EffectsCam.Get();
    if (!effects || !GC->controlledCoins) return;
    // The depth from the card camera is reused as the distance along the effects camera's ray: a
    // card at depth 6 starts its coins 6 ray directions out.
    const glm::vec3 screen = Cam->WorldToScreenPoint(cardPosition);
    const Ray ray = effects->ScreenPointToRay({screen.x, screen.y});
    GC->controlledCoins->PlayControlledParticles(ray.origin + ray.direction * screen.z, GC->coinImage, false, false,
                                                 false);
}

// Takes the list by value, so it stays valid across the waits whatever becomes of the caller's own
// list.
Routine DailyCardGame::DelayDisableOtherCardCanvases(std::vector<Ref<CardObj>> cardcopies, Ref<CardObj> selected) {
    const int amount = selected->AmountToBeRewarded;
    for (const Ref<CardObj>& copy : cardcopies) {
        // A copy may already be destroyed when its turn comes. Five cards with different amounts
        // leave four to hide, the last one 0.3 seconds after the first.
        if (!copy || copy->AmountToBeRewarded == amount) continue;
        SetFace(*copy, 0.0f, false);
        // The card goes with its face.
        if (copy->CardTransform) copy->CardTransform->gameObject().SetActive(false);
        co_await WaitSeconds(kHideOthersEverySeconds);
    }
}

}  // namespace bw
