// The daily card game: five cards on motorised hinges in the card view in front of the interface, each
// with a face on a canvas of its own, and the panel behind them with the spin control and the hint.
#include <array>

#include "content/pictures/Pictures.h"
#include "content/scene/RewardParts.h"
#include "content/scene/SceneLayers.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"
#include "rewards/CardObj.h"
#include "rewards/DailyCardGame.h"

namespace bw {
namespace {

using namespace ui_style;

// Builds the card game under one root next to the canvas camera and hands its parts to
// DailyCardGame. BuildCardGame sets the game's links first, then builds the panel, then the cards,
// and binds the finished game to the ad manager after that. A card moves in two independent ways:
// its rigid body and hinge turn the card object, while its animator turns a child visual that
// carries the look. Taps come back through a transparent button laid over the card, which calls
// SelectCard.
constexpr glm::vec3 kCardSize{1.5f, 2.2f, 0.04f};
constexpr float kCardMass = 0.3f;            // kg
constexpr int kCardsGroup = 7;               // the cards pass through each other
constexpr float kFaceCanvasDistance = 1.0f;  // in front of every card
constexpr int kFaceSortingOrder = 10;        // over the game's interface, for taps too
constexpr glm::vec2 kFaceSize{250.0f, 366.0f};
constexpr float kTurnOverSeconds = 0.5f;
constexpr glm::vec4 kClothColor{0.80f, 0.93f, 0.88f, 1.0f};

// Three cards above, two below, in the middle of the card view.
constexpr std::array<glm::vec3, DailyCardGame::kCards> kCardPlaces = {
    glm::vec3{-1.85f, 1.25f, 0.0f}, glm::vec3{0.0f, 1.25f, 0.0f}, glm::vec3{1.85f, 1.25f, 0.0f},
    glm::vec3{-0.95f, -1.3f, 0.0f}, glm::vec3{0.95f, -1.3f, 0.0f}};
// Indexed like kCardPlaces and kSpinSpeeds: card 1, the upper middle one, is worth 150, and card
// 3, at the lower left, 300.
constexpr std::array<int, DailyCardGame::kCards> kAmounts = {50, 150, 100, 300, 200};
// Each card spins at its own speed and way round, so that they never move as one.
constexpr std::array<float, DailyCardGame::kCards> kSpinSpeeds = {780.0f, -900.0f, 1020.0f, -840.0f, 960.0f};

// Rest has no tracks and so leaves the visual alone. TurnOver swings it half round while it swells
// and settles: at 0.25 s it stands edge-on at 90 degrees and at its largest, 1.08. Each call makes
// a new controller, so the cards share none.
std::shared_ptr<AnimatorController> TurnOverController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip turn;
    // The tracks address the child by name, so the clip's turn comes on top of whatever angle the
    // hinge has given the card.
    turn.AddTrack(AnimatedProperty::LocalEulerAngles, CardObj::kVisualName,
                  {{0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, Ease::InOutQuad}, {kTurnOverSeconds, {0.0f, 180.0f, 0.0f, 0.0f}}});
    turn.AddTrack(AnimatedProperty::LocalScale, CardObj::kVisualName,
                  {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}, Ease::OutQuad},
                   {kTurnOverSeconds * 0.5f, {1.08f, 1.08f, 1.08f, 0.0f}, Ease::InQuad},
                   {kTurnOverSeconds, {1.0f, 1.0f, 1.0f, 0.0f}}});
    controller->AddState("Rest");
    controller->AddState("TurnOver", std::move(turn));
    return controller;
}

// The card itself: a thin body, its patterned back towards the player, a cream front behind.
void AddLook(Scene& scene, Transform& visual) {
    MaterialPtr edge = reward_parts::Surface("CardEdge", {1.0f, 0.95f, 0.88f, 1.0f}, 0.0f, 0.4f);
    reward_parts::Model(scene, &visual, "Body", MakeCube(kCardSize), {edge}, kCardViewLayer);
    // Both faces are 1.44 by 2.14, which leaves a 0.03 rim of the cream body around the picture.
    const glm::vec2 faceSize{kCardSize.x - 0.06f, kCardSize.y - 0.06f};
    MaterialPtr back = reward_parts::Surface("CardBack", kWhite, 0.0f, 0.55f);
    back->SetTexture("_MainTex", Pictures::CardBack());
    GameObject& backFace = reward_parts::Model(scene, &visual, "Back", MakePlane(faceSize), {back}, kCardViewLayer);
    // Half the thickness is 0.02; the extra 0.002 lifts the picture clear of the body, since
    // surfaces in the same plane would flicker.
    backFace.transform().localPosition = {0.0f, 0.0f, -kCardSize.z * 0.5f - 0.002f};
    backFace.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    MaterialPtr front = reward_parts::Surface("CardFront", kWhite, 0.0f, 0.5f);
    front->SetTexture("_MainTex", Pictures::CardFront());
    GameObject& frontFace = reward_parts::Model(scene, &visual, "Front", MakePlane(faceSize), {front}, kCardViewLayer);
    // With the card at rest the front looks away from the player; the half turn of TurnOver brings
    // it round.
    frontFace.transform().localPosition = {0.0f, 0.0f, kCardSize.z * 0.5f + 0.002f};
    frontFace.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

// Both effects hang from the card and not from the visual, so the turn-over animation does not
// carry them round to the far side. They start inactive, and playOnAwake lets activating the
// object start them.
void AddEffects(Scene& scene, Transform& card) {
    ParticleSystem& sparkles = reward_parts::Effect(scene, &card, CardObj::kSelectedName, kCardViewLayer, nullptr);
    sparkles.playOnAwake = true;
    sparkles.loop = true;
    sparkles.rateOverTime = 30.0f;
    sparkles.radius = 1.0f;
    sparkles.startLifetime = {0.6f, 1.2f};
    sparkles.startSpeed = {0.3f, 0.9f};
    sparkles.startSize = {0.08f, 0.2f};
    sparkles.startColor = {1.0f, 0.92f, 0.5f, 1.0f};
    sparkles.startColorB = kWhite;
    sparkles.fadeOutFraction = 0.5f;
    // Towards the player: the back's picture is at -0.022, so the sparkles are centred in front of
    // it.
    sparkles.transform().localPosition = {0.0f, 0.0f, -0.2f};
    sparkles.gameObject().SetActive(false);
    ParticleSystem& coins =
        reward_parts::Effect(scene, &card, CardObj::kCoinsName, kCardViewLayer, Pictures::Icon(IconId::Coin)->texture);
    coins.playOnAwake = true;
    coins.duration = 1.0f;
    // A single burst releases 28 coins at once, at time 0.
    coins.bursts = {{0.0f, 28}};
    coins.shape = ParticleShape::Cone;
    coins.coneAngle = 55.0f;
    coins.radius = 0.3f;
    coins.startLifetime = {0.9f, 1.4f};
    coins.startSpeed = {2.5f, 4.5f};
    coins.startSize = {0.25f, 0.4f};
    coins.gravityModifier = 0.6f;
    coins.fadeOutFraction = 0.3f;
    coins.transform().localPosition = {0.0f, 0.4f, -0.3f};
    coins.gameObject().SetActive(false);
}

// The face: the amount on the card's front and the control the player taps, laid over the card.
void AddFace(SceneWiring& w, Transform& card, CardObj& obj, DailyCardGame& game) {
    RectTransform& canvas = reward_parts::CameraCanvas(w.kit.scene(), &card, CardObj::kFaceCanvasName,
                                                       w.gc.CanvasCam.Get(), kFaceCanvasDistance);
    // Without an enabled raycaster the button on this canvas would receive no taps.
    canvas.GetComponent<GraphicRaycaster>()->SetEnabled(true);
    canvas.GetComponent<Canvas>()->sortingOrder = kFaceSortingOrder;
    // The face's own picture has zero alpha: it serves as the button's tap area, and what can be
    // seen is the coin and the amount inside it.
    Image& face = w.kit.Picture(&canvas, "Face", Box::At({0.0f, 0.0f}, {0.0f, 0.0f}, kFaceSize), nullptr,
                                glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    face.gameObject().name = card.gameObject().name + "Face";
    // Centred on the card, which CardObj keeps it over.
    dynamic_cast<RectTransform&>(face.transform()).pivot = glm::vec2(0.5f);
    // The coin is not a raycast target, so a tap on it lands on the face.
    w.kit
        .Picture(&face.transform(), "Coin", Box::At({0.5f, 0.5f}, {0.0f, 70.0f}, {120.0f, 120.0f}),
                 Pictures::Icon(IconId::Coin), kWhite)
        .raycastTarget = false;
    Text& amount = w.kit.Label(&face.transform(), "Amount", Box::At({0.5f, 0.5f}, {0.0f, -70.0f}, {240.0f, 110.0f}),
                               std::to_string(obj.AmountToBeRewarded), kTitleSize, kInk);
    amount.bold = true;
    CanvasGroup& group = *face.gameObject().AddComponent<CanvasGroup>();
    // The group covers the coin and the amount as well, so the prize stays hidden until the alpha
    // is raised.
    group.SetAlpha(0.0f);
    // The refs are tested at the moment of the tap, so nothing is selected once either object is
    // gone.
    Ref<DailyCardGame> cards = &game;
    Ref<CardObj> self = &obj;
    face.gameObject().AddComponent<Button>()->onClick.AddListener([cards, self] {
        if (cards && self) cards->SelectCard(*self);
    });
}

// Puts one card together in an order that matters: the amount is set before AddFace, which prints
// it once, and FindParts runs after the children are made. The index picks place, amount and
// speed, and must lie from 0 to kCards - 1 because the arrays are read without a bounds check.
CardObj& BuildCard(SceneWiring& w, DailyCardGame& game, int index) {
    Scene& scene = w.kit.scene();
    GameObject& card = *scene.CreateObject("Card" + std::to_string(index), &game.transform());
    card.layer = kCardViewLayer;
    card.transform().localPosition = kCardPlaces[static_cast<size_t>(index)];
    card.AddComponent<BoxCollider>()->size = kCardSize;
    Rigidbody& body = *card.AddComponent<Rigidbody>();
    body.mass = kCardMass;
    // Without gravity, and hinged about the y axis, the card is left to turn in place.
    body.useGravity = false;
    body.collisionGroup = kCardsGroup;
    // Hung from the world about the card's upright middle line.
    HingeJoint& hinge = *card.AddComponent<HingeJoint>();
    hinge.axis = {0.0f, 1.0f, 0.0f};
    Animator& anim = *card.AddComponent<Animator>();
    anim.SetController(TurnOverController());
    // Off at the start, so the clips do not drive the visual until the animator is enabled.
    anim.SetEnabled(false);
    GameObject& visual = *scene.CreateObject(CardObj::kVisualName, &card.transform());
    visual.layer = kCardViewLayer;
    AddLook(scene, visual.transform());
    AddEffects(scene, card.transform());
    CardObj& obj = *card.AddComponent<CardObj>();
    obj.AmountToBeRewarded = kAmounts[static_cast<size_t>(index)];
    obj.SpinSpeed = kSpinSpeeds[static_cast<size_t>(index)];
    obj.FaceCamera = w.gc.CanvasCam;
    AddFace(w, card.transform(), obj, game);
    // The visual, the effects and the face canvas bear names that CardObj defines, and all of them
    // exist by now.
    obj.FindParts();
    card.SetActive(false);
    return obj;
}

void BuildPanel(SceneWiring& w, DailyCardGame& game) {
    UiKit& kit = w.kit;
    CanvasGroup& panel = kit.Popup(&w.safeArea, "DAILYCARDSPANEL", {1000.0f, 1500.0f}, "Lucky cards");
    w.ui.DAILYCARDSPANEL = &panel;
    // The controls go on the popup's inner card, so the offsets below are measured from that card
    // and not from the screen.
    Transform* card = panel.transform().Find("Card");
    // A soft cloth under the cards, so that their cream fronts stand out from the panel.
    kit.Rounded(card, "CardsCloth", Box::At({0.5f, 0.5f}, {0.0f, -10.0f}, {900.0f, 960.0f}), kClothColor, kPanelRadius,
                false)
        .raycastTarget = false;
    kit.Label(card, "CardsHint", Box::Row(1.0f, -150.0f, 80.0f, 60.0f), "Shuffle the cards, then pick one!", kBodySize,
              kInkSoft);
    Ref<DailyCardGame> cards = &game;
    Button& spin = kit.TextButton(card, "ShuffleCardsButton", Box::At({0.5f, 0.0f}, {0.0f, 70.0f}, {600.0f, 140.0f}),
                                  "Watch & shuffle", kPink, [cards] { cards->ShowAdForCardSpin(); });
    kit.Picture(&spin.transform(), "VideoIcon", Box::At({0.0f, 0.5f}, {70.0f, 0.0f}, {80.0f, 80.0f}),
                Pictures::Icon(IconId::Video), kWhite)
        .raycastTarget = false;
    game.SpinButton = &spin.gameObject();
    // The hint has the same anchor, offset and height as the spin button, 70 up and 140 high, so
    // only one of the two can be shown at a time; the hint starts hidden.
    Text& hint = kit.Label(card, "SelectCardText", Box::At({0.5f, 0.0f}, {0.0f, 70.0f}, {860.0f, 140.0f}),
                           "Pick a card!", kHeadingSize, kPink);
    hint.bold = true;
    hint.gameObject().SetActive(false);
    game.SelectCardText = &hint.gameObject();
    game.CloseButton =
        &kit.IconButton(card, "DAILYCARDSPANELCloseButton", Box::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {110.0f, 110.0f}),
                        Pictures::Icon(IconId::Close), kPink, [cards] { cards->CloseCardsPanel(); })
             .gameObject();
}

}  // namespace

// Expects the canvas camera, the play-cards button and an AdmobManager on the controller's own
// object to exist already, as it uses all three directly.
void BuildCardGame(SceneWiring& w) {
    GameController& gc = w.gc;
    Scene& scene = w.kit.scene();
    // A sibling of the camera, so the card places are given in the same space as the camera's own
    // position.
    GameObject& root = *scene.CreateObject("DailyCards", gc.CanvasCam->transform().parent());
    root.layer = kCardViewLayer;
    DailyCardGame& game = *root.AddComponent<DailyCardGame>();
    game.GC = &gc;
    game.UI = &w.ui;
    game.SndMgr = &w.snd;
    game.Admgr = gc.GetComponent<AdmobManager>();
    game.Cam = gc.CanvasCam;
    // The cards meet nothing of the level that shares the world with them.
    for (int layer = 0; layer < 32; ++layer) {
        // The cards' own layer is left out: contacts between cards are settled by kCardsGroup
        // instead.
        if (layer != kCardViewLayer) Physics::IgnoreLayerCollision(kCardViewLayer, layer);
    }
    BuildPanel(w, game);
    for (int i = 0; i < DailyCardGame::kCards; ++i) {
        // Cards and CardGOs grow in step, so one index means the same card in both.
        CardObj& card = BuildCard(w, game, i);
        game.Cards.emplace_back(&card);
        game.CardGOs.emplace_back(&card.gameObject());
    }
    // Bound only now, when the panel's controls and all the cards are in place.
    game.Admgr->CardGameMgr.Bind(game);
    Ref<DailyCardGame> cards = &game;
    gc.PlayCardsButton->GetComponent<Button>()->onClick.AddListener([cards] { cards->OpenCardsPanel(); });
}

}  // namespace bw
