// The star box of the menu and the wooden chest that nine stars open in front of the interface.
#include <array>

#include "content/pictures/Pictures.h"
#include "content/scene/RewardAnimations.h"
#include "content/scene/RewardParts.h"
#include "content/scene/SceneLayers.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "content/world/RewardShapes.h"
#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/TrackedPoint2D.h"
#include "platform/physics/TriggerRect2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/ControlledParticles.h"
#include "rewards/StarChestManager.h"
#include "rewards/StarChestPrefab.h"
#include "rewards/WoodChestAnimTriggers.h"

namespace bw {
namespace {

using namespace ui_style;

// The chest sits in the lower half of the screen; its gift rises above it.
constexpr glm::vec3 kChestPlace{0.0f, -2.2f, 0.0f};
// Width, height and depth. The lid's hinge, the height the coins start from and the place of the
// sparkles are derived from it, so the chest can be resized here.
constexpr glm::vec3 kChestSize{2.0f, 1.1f, 1.3f};
constexpr glm::vec4 kWood{0.66f, 0.42f, 0.24f, 1.0f};
constexpr glm::vec4 kBrass{1.0f, 0.80f, 0.36f, 1.0f};
constexpr glm::vec4 kGroove{0.38f, 0.22f, 0.12f, 1.0f};
// Halved with integer division to find the middle coin, index 3 of 0 to 6. Keep it odd for an even
// spread, and at least 2, since the half is also a divisor.
constexpr int kRainingCoins = 7;
constexpr float kRainStartSeconds = 2.2f;  // the lid is open by then
constexpr float kCoinRadius = 0.22f;
// Below the chest: coins falling through it burst into a flight to the coin counter.
constexpr glm::vec2 kCatcherMin{-3.0f, -4.2f};
// The band is 0.8 units high and 6 wide, while the coins spread at most 2 units to either side of
// the chest's middle.
constexpr glm::vec2 kCatcherMax{3.0f, -3.4f};

// The star box's texts, bar and the two sets of elements the manager switches.
void BuildStarBox(SceneWiring& w, StarChestManager& stars) {
    // Creates the popup, gives it to the controller, and links the texts, the bar and both element
    // groups to the manager.
    UiKit& kit = w.kit;
    CanvasGroup& box = kit.Popup(&w.safeArea, "STARCHESTBOX", {900.0f, 1000.0f}, "Star chest");
    w.gc.STARCHESTBOX = &box;
    AddCloseButton(w, box);
    Transform* card = box.transform().Find("Card");
    kit.Picture(card, "ChestPicture", Box::At({0.5f, 1.0f}, {0.0f, -150.0f}, {320.0f, 320.0f}),
                Pictures::Icon(IconId::Chest), kWhite)
        .raycastTarget = false;
    kit.Picture(card, "StarBoxStar", Box::At({0.5f, 1.0f}, {-120.0f, -500.0f}, {90.0f, 90.0f}),
                Pictures::Icon(IconId::Star), kWhite)
        .raycastTarget = false;
    // "0/9" is only the starting text; the manager holds the label and can rewrite it.
    Text& count = kit.Label(card, "StarsCountTxt", Box::At({0.5f, 1.0f}, {60.0f, -500.0f}, {240.0f, 90.0f}), "0/9",
                            kTitleSize, kInk);
    count.bold = true;
    stars.StarsCountTxt = &count;
    stars.StarSlider =
        &kit.FillBar(card, "StarBoxBar", Box::At({0.5f, 1.0f}, {0.0f, -620.0f}, {620.0f, 36.0f}), kLemon);
    Text& remaining =
        kit.Label(card, "RemainingStarsMsgTxt", Box::Row(0.0f, 110.0f, 150.0f, 60.0f), "", kBodySize, kInkSoft);
    stars.RemainingStarsMsgTxt = &remaining;
    // Shown while stars are still missing; the claim button and the glow form the opposite group
    // below.
    stars.RemainingElements = {&remaining.gameObject()};
    Ref<StarChestManager> manager = &stars;
    Button& claim =
        kit.TextButton(card, "ClaimStarChestButton", Box::At({0.5f, 0.0f}, {0.0f, 100.0f}, {600.0f, 150.0f}),
                       "Open the chest!", kPink, [manager] {
                           // The manager is tested when the tap comes, so the button is harmless
                           // without one.
                           if (manager) manager->ClaimRewardsAndResetStars();
                       });
    Image& glow = kit.Picture(card, "StarBoxGlow", Box::At({0.5f, 1.0f}, {0.0f, -90.0f}, {440.0f, 440.0f}),
                              Pictures::Circle(), glm::vec4(kLemon.r, kLemon.g, kLemon.b, 0.35f));
    glow.raycastTarget = false;
    // The glow is made last but belongs behind the chest picture and the texts, so it is moved to
    // the front of the child list, which is drawn first.
    glow.transform().SetAsFirstSibling();
    stars.TakeGiftNowElements = {&claim.gameObject(), &glow.gameObject()};
}

// Wood with a grain, so that its planks do not read as one flat colour.
MaterialPtr WoodMaterial() {
    MaterialPtr wood = reward_parts::Surface("ChestWood", kWood, 0.0f, 0.35f);
    wood->SetTexture("_MainTex", Pictures::SoapGrain());
    // Scale in the first two numbers, offset in the last two: the grain repeats 1.5 times in both
    // directions and is not shifted.
    wood->SetColor("_MainTex_ST", {1.5f, 1.5f, 0.0f, 0.0f});
    return wood;
}

MaterialPtr CoinMaterial() { return reward_parts::Surface("Coin", {1.0f, 0.82f, 0.3f, 1.0f}, 0.9f, 0.8f); }

// Coins thrown out of the open chest that fall through the catcher below it: one of them bursts into coins
// flying to the counter.
void AddCoinRain(Scene& scene, StarChestPrefab& prefab, Transform& chest, const Ref<RectTransform>& coinCounter) {
    // The coins hang under one object so that a single switch on it shows or hides the whole rain.
    GameObject& rain = *scene.CreateObject("CoinRain", &chest);
    rain.layer = kCardViewLayer;
    // One mesh and one material serve all seven coins; only their animations differ.
    const MeshPtr coin = reward_shapes::Coin(kCoinRadius, 0.07f);
    const MaterialPtr gold = CoinMaterial();
    for (int i = 0; i < kRainingCoins; ++i) {
        GameObject& piece =
            reward_parts::Model(scene, &rain.transform(), "RainCoin" + std::to_string(i), coin, {gold}, kCardViewLayer);
        // The middle coin is the one the catcher turns into the flight to the counter.
        if (i == kRainingCoins / 2) {
            // The tag and the tracked point go on this coin alone, so the rain causes one flight
            // to the counter and not seven.
            piece.tag = ControlledParticles::kCoinTag;
            piece.AddComponent<TrackedPoint2D>();
        }
        // Runs evenly from -1 for the first coin through 0 for the middle one (index 3) to 1 for
        // the last, and steers both the sideways throw and the spin.
        const float side = static_cast<float>(i - kRainingCoins / 2) / static_cast<float>(kRainingCoins / 2);
        // The coins leave 0.09 s apart: the first at 2.2 s, the last at 2.74 s, which finishes its
        // fall at 4.04 s.
        const float start = kRainStartSeconds + 0.09f * static_cast<float>(i);
        // 1.1 * 0.6 = 0.66 units up, inside the chest body, so the coins are hidden until they
        // rise.
        const glm::vec3 inside{0.0f, kChestSize.y * 0.6f, 0.0f};
        AnimationClip toss;
        // Rises for 0.45 s to 2.7 units above the chest's origin, then falls for 0.85 s to 3 units
        // below it. OutQuad slows towards the top and InQuad speeds up from there, as a thrown
        // object does. The end has to stay below the catcher, or the middle coin never passes
        // through it.
        toss.AddTrack(AnimatedProperty::LocalPosition, "",
                      {{start, {inside, 0.0f}, Ease::OutQuad},
                       {start + 0.45f, {side * 1.4f, kChestSize.y + 1.6f, -0.4f, 0.0f}, Ease::InQuad},
                       {start + 1.3f, {side * 2.0f, -3.0f, -0.6f, 0.0f}}});
        // Coins on the two sides turn by different amounts about the first axis: 270 degrees at
        // side -1, 360 in the middle and 450 at side 1.
        toss.AddTrack(AnimatedProperty::LocalEulerAngles, "",
                      {{start, {0, 0, 0, 0}}, {start + 1.3f, {360.0f + 90.0f * side, 540.0f, 0, 0}}});
        // The clip depends on the coin's index, so the coins cannot share one controller.
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Toss", std::move(toss));
        piece.AddComponent<Animator>()->SetController(controller);
    }
    // A child of the chest and not of the rain, so switching the rain off leaves the catcher as it
    // is.
    GameObject& catcher = *scene.CreateObject("CoinCatcher", &chest);
    auto& volume = *catcher.AddComponent<TriggerRect2D>();
    volume.min = kCatcherMin;
    volume.max = kCatcherMax;
    catcher.AddComponent<ControlledParticles>()->targetForParticles = coinCounter;
    // Switched off only after all coins are complete; the prefab keeps the object so that it can
    // be switched on when the chest opens.
    rain.SetActive(false);
    prefab.CoinRain = &rain;
}

// Stacks the gift in three camera canvases: glow and frame at 9.2, the picture at 9.0 and the
// ribbon at 8.8, so that the nearer one covers the one behind it. The prefab receives the canvases
// and the two parts whose content changes with the award. The controller's canvas camera must be
// set by now.
void AddGiftCanvases(SceneWiring& w, StarChestPrefab& prefab, Transform& chest) {
    Scene& scene = w.kit.scene();
    Camera* camera = w.gc.CanvasCam.Get();
    GameObject& gift = *scene.CreateObject("Gift", &chest);
    // Invisible at first; the group covers all three canvases, so raising this one alpha reveals
    // the whole gift.
    gift.AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    // Shares its centre with the picture; 560 against 500 units leaves a border of 30 on every
    // side.
    const Box frame = Box::At({0.5f, 0.5f}, {0.0f, 330.0f}, {560.0f, 560.0f});
    RectTransform& back = reward_parts::CameraCanvas(scene, &gift.transform(), "ChestCanvas", camera, 9.2f);
    w.kit.Picture(&back, "Glow", Box::At({0.5f, 0.5f}, {0.0f, 330.0f}, {900.0f, 900.0f}), Pictures::Circle(),
                  glm::vec4(kLemon.r, kLemon.g, kLemon.b, 0.45f));
    w.kit.Rounded(&back, "Frame", frame, kPanel, kPanelRadius, true);
    RectTransform& image = reward_parts::CameraCanvas(scene, &gift.transform(), "ObjImageCanvas", camera, 9.0f);
    // No texture is set here: the award's picture is supplied through the prefab.
    prefab.AwardRawImageRenderer =
        w.kit.Node(&image, "Picture", Box::At({0.5f, 0.5f}, {0.0f, 330.0f}, {500.0f, 500.0f}))
            .gameObject()
            .AddComponent<RawImage>();
    RectTransform& text = reward_parts::CameraCanvas(scene, &gift.transform(), "ObjTypeTextCanvas", camera, 8.8f);
    Image& ribbon = w.kit.Rounded(&text, "Ribbon", Box::At({0.5f, 0.5f}, {0.0f, 600.0f}, {700.0f, 140.0f}), kPink,
                                  kButtonRadius, true);
    Text& label = w.kit.Label(&ribbon.transform(), "RibbonMessageTxt", Box::Fill(8.0f), "", kHeadingSize, kWhite);
    label.bold = true;
    // The ribbon's text is empty until the award is known, so the label is handed over as well.
    prefab.RibbonMessageTxt = &label;
    prefab.ChestCanvas = back.GetComponent<Canvas>();
    prefab.ObjImageCanvas = image.GetComponent<Canvas>();
    prefab.ObjTypeTextCanvas = text.GetComponent<Canvas>();
}

void AddGiftSparkles(Scene& scene, Transform& chest) {
    ParticleSystem& sparkles = reward_parts::Effect(scene, &chest, "GiftSparkles", kCardViewLayer, nullptr);
    // Together with the inactive object at the end of this function, this makes the sparkles begin
    // when the object is switched on and not when the chest is built.
    sparkles.playOnAwake = true;
    sparkles.loop = true;
    sparkles.duration = 1.0f;
    sparkles.rateOverTime = 26.0f;
    sparkles.bursts = {{0.0f, 30}};
    sparkles.shape = ParticleShape::Cone;
    sparkles.coneAngle = 30.0f;
    sparkles.radius = 0.8f;
    sparkles.startLifetime = {1.0f, 1.6f};
    sparkles.startSpeed = {1.2f, 2.6f};
    sparkles.startSize = {0.1f, 0.22f};
    sparkles.drag = 0.6f;
    sparkles.startColor = {1.0f, 0.92f, 0.5f, 1.0f};
    sparkles.startColorB = kWhite;
    sparkles.fadeOutFraction = 0.5f;
    // At the height of the body's upper edge, where the opening is.
    sparkles.transform().localPosition = {0.0f, kChestSize.y, 0.0f};
    sparkles.gameObject().SetActive(false);
}

// Builds a complete chest and returns it active. The root carries the prefab component and the
// animator for the chest as a whole; the "Chest" child below it carries the lid's animator, the
// gift and the coins, so the two animations do not write to the same transform.
GameObject& MakeStarChest(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    GameObject& root = *scene.CreateObject("StarChest");
    // Kept inactive while it is put together, so that its components do not start running with
    // links that are still empty.
    root.SetActive(false);
    root.layer = kCardViewLayer;
    root.transform().localPosition = kChestPlace;
    // Turned a little and seen from above, so that its lid, front and side catch the light differently.
    root.transform().SetLocalEulerAngles({16.0f, -24.0f, 0.0f});
    auto& prefab = *root.AddComponent<StarChestPrefab>();
    prefab.TopParentObject = &root;
    Animator& whole = *root.AddComponent<Animator>();
    whole.SetController(ChestParentController());
    prefab.ChestParentAnim = &whole;

    GameObject& chest = *scene.CreateObject("Chest", &root.transform());
    chest.layer = kCardViewLayer;
    chest.AddComponent<WoodChestAnimTriggers>();
    // One list serves both body and lid, so the two shapes must use their material slots in the
    // same order: wood, brass, groove.
    const std::vector<MaterialPtr> look = {WoodMaterial(), reward_parts::Surface("ChestBrass", kBrass, 0.45f, 0.8f),
                                           reward_parts::Surface("ChestGroove", kGroove, 0.0f, 0.2f)};
    reward_parts::Model(scene, &chest.transform(), "Body", reward_shapes::ChestBody(kChestSize), look, kCardViewLayer);
    // An empty object on the top edge, at height 1.1 and depth 0.65. Turning it swings the lid
    // about that edge; turning the lid model itself would depend on where the mesh has its origin.
    GameObject& hinge = *scene.CreateObject("LidHinge", &chest.transform());
    hinge.layer = kCardViewLayer;
    hinge.transform().localPosition = {0.0f, kChestSize.y, kChestSize.z * 0.5f};
    reward_parts::Model(scene, &hinge.transform(), "Lid", reward_shapes::ChestLid(kChestSize), look, kCardViewLayer);
    AddGiftSparkles(scene, chest.transform());
    AddGiftCanvases(w, prefab, chest.transform());
    // The counter is taken from the controller, which is why the top bar has to be built earlier.
    AddCoinRain(scene, prefab, chest.transform(), w.gc.coinImage);
    Animator& lid = *chest.AddComponent<Animator>();
    // Made after the gift and the coin rain, because it is given the prefab and those calls fill
    // in the canvases and the rain object.
    lid.SetController(ChestController(prefab));
    prefab.ChestAnim = &lid;
    // Last step: everything the components link to now exists.
    root.SetActive(true);
    return root;
}

}  // namespace

// Sets up the manager under the controller's object, together with the factory it uses for chests,
// and then the star box. No chest is built at this point.
void BuildStarChest(SceneWiring& w) {
    GameObject& holder = *w.kit.scene().CreateObject("StarChestManager", &w.gc.transform());
    StarChestManager& stars = *holder.AddComponent<StarChestManager>();
    stars.GC = &w.gc;
    stars.CoinsSprite = Pictures::Icon(IconId::Coin);
    // The wiring is copied because the callback outlives the builder's own. Pointers filled into
    // `w` after this line are therefore not seen by it, while the controller and the interface are
    // references and stay the same objects. It is mutable because MakeStarChest takes the wiring
    // by non-const reference. Every call builds a new chest.
    stars.StarChestClaimPrefab = [wiring = w]() mutable -> GameObject& { return MakeStarChest(wiring); };
    BuildStarBox(w, stars);
    // Bound last, so the controller gets a manager whose box and factory are already in place.
    w.gc.StarMgr.Bind(stars);
}

}  // namespace bw
