// What plays in front of the interface at any time, seen by the effects camera: the coins and stars that
// fly to their counters, and the present box.
#include <array>

#include "content/pictures/Pictures.h"
#include "content/scene/RewardAnimations.h"
#include "content/scene/RewardParts.h"
#include "content/scene/SceneLayers.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "content/sounds/SoundBank.h"
#include "content/world/RewardShapes.h"
#include "core/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/ParticleControlScript.h"
#include "rewards/PresentAnimator.h"

namespace bw {
namespace {

using namespace ui_style;

// The present stands low on the screen, its gift shown above it.
constexpr glm::vec3 kPresentPlace{0.0f, -1.6f, 0.0f};
// The side of the box in world units. The lid's height, the confetti's starting point and the coin
// spot are worked out from it, so the present can be resized here.
constexpr float kPresentSide = 1.5f;
constexpr int kCoinsPerFlight = 14;
constexpr int kStarsPerFlight = 9;
// The index is the gift type. The canvas gets one group per entry, so the order must match the
// types PresentAnimator shows.
constexpr std::array<const char*, 4> kGiftLabels{"New Knife", "New Table", "New Sky", "New Toy"};

// Adds a new source on every call, so an object can have several and play them over one another.
// Without an audio system the source simply gets no mixer.
AudioSource& Sound(GameObject& object, const char* clip) {
    AudioSource& source = *object.AddComponent<AudioSource>();
    if (AudioSystem* audio = AudioSystem::Current()) source.outputMixer = audio->sfxMixer();
    source.clip = SoundBank::Shared().Clip(clip);
    return source;
}

// A burst that springs out, slows to a hover within a second and lives on through the flight.
ParticleControlScript& BuildFlight(SceneWiring& w, Transform& stage, const char* name, IconId icon, int count,
                                   const char* arrivalClip) {
    Scene& scene = w.kit.scene();
    ParticleSystem& burst = reward_parts::Effect(scene, &stage, name, kEffectsLayer, Pictures::Icon(icon)->texture);
    burst.duration = 0.1f;
    // The whole flight is released at once at time zero. The particle limit and coinsCount below
    // take the same count, so the burst fits and the script expects as many arrivals as there are
    // particles.
    burst.bursts = {{0.0f, count}};
    burst.maxParticles = count;
    burst.startLifetime = {2.7f, 2.9f};
    burst.startSpeed = {2.2f, 3.4f};
    burst.startSize = {0.3f, 0.38f};
    burst.startRotation = {-25.0f, 25.0f};
    // The strong drag turns the fast start into a hover, and the lifetimes of nearly three seconds
    // leave time for the way to the counter.
    burst.drag = 3.0f;
    burst.fadeInFraction = 0.05f;
    ParticleControlScript& flight = *burst.gameObject().AddComponent<ParticleControlScript>();
    flight.gameController = &w.gc;
    flight.FlightCamera = w.gc.EffectsCam;
    flight.coinsCount = count;
    // Two separate sources, so the arrival sound does not cut off the release sound.
    flight.releaseCoinsSound = &Sound(burst.gameObject(), "UnboxNewItem");
    flight.coinSound = &Sound(burst.gameObject(), arrivalClip);
    return flight;
}

// Sets up the idle sparkles, which loop, and the confetti for a tap, and registers them with the
// present.
void AddPresentEffects(Scene& scene, PresentAnimator& present, Transform& holder) {
    ParticleSystem& sparkles = reward_parts::Effect(scene, &holder, "Sparkles", kEffectsLayer, nullptr);
    sparkles.rateOverTime = 9.0f;
    sparkles.duration = 2.0f;
    sparkles.startLifetime = {0.9f, 1.4f};
    sparkles.startSpeed = {0.3f, 0.8f};
    sparkles.startSize = {0.12f, 0.24f};
    sparkles.radius = 1.0f;
    sparkles.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    sparkles.startColorB = {1.0f, 1.0f, 1.0f, 1.0f};
    // Fading in and out over 0.4 of the life each leaves a sparkle at full strength for only the
    // middle fifth.
    sparkles.fadeInFraction = sparkles.fadeOutFraction = 0.4f;
    present.IdleFX.FX = {&sparkles};
    present.IdleFX.IsLoop = true;
    // One system per colour, each mixed with lemon and throwing 40 pieces, so a tap gives 80 in
    // all. They start at 1.5 * 0.9 = 1.35 above the present's origin, near the top of the box.
    for (const glm::vec4& colors : {glm::vec4(1.0f, 0.55f, 0.66f, 1.0f), glm::vec4(0.47f, 0.73f, 1.0f, 1.0f)}) {
        ParticleSystem& confetti = reward_parts::Effect(scene, &holder, "Confetti", kEffectsLayer, nullptr);
        confetti.bursts = {{0.0f, 40}};
        confetti.shape = ParticleShape::Cone;
        confetti.coneAngle = 40.0f;
        confetti.startLifetime = {1.4f, 2.0f};
        confetti.startSpeed = {3.5f, 6.0f};
        confetti.startSize = {0.1f, 0.2f};
        confetti.gravityModifier = 0.45f;
        confetti.drag = 0.8f;
        confetti.startColor = colors;
        confetti.startColorB = kLemon;
        confetti.fadeOutFraction = 0.3f;
        confetti.transform().localPosition = {0.0f, kPresentSide * 0.9f, 0.0f};
        present.ClickedFX.FX.emplace_back(&confetti);
    }
    // With the holder off, the effects do not show where they are built; the present keeps
    // pointers to them.
    holder.gameObject().SetActive(false);
}

// The gift's label and picture over the present, per gift type, shown once the present has opened.
void AddGiftCanvas(SceneWiring& w, PresentAnimator& present, Transform& parent) {
    Scene& scene = w.kit.scene();
    // The canvas hangs on the container and not on the present, so the squashing, jumping and tilt
    // of the box do not reach the gift's picture.
    RectTransform& canvas = reward_parts::CameraCanvas(scene, &parent, "PresentCanvas", w.gc.EffectsCam.Get(),
                                                       PresentAnimator::kPlaneDistance);
    present.ThisCanvas = canvas.GetComponent<Canvas>();
    RectTransform& award = w.kit.Node(&canvas, "Award", Box::At({0.5f, 0.5f}, {0.0f, 260.0f}, {620.0f, 620.0f}));
    award.gameObject().SetActive(false);
    present.AwardObj = &award.gameObject();
    for (size_t type = 0; type < kGiftLabels.size(); ++type) {
        RectTransform& group = w.kit.Node(&award, "Gift" + std::to_string(type), Box::Fill());
        CanvasGroup& labelGroup = *group.gameObject().AddComponent<CanvasGroup>();
        // The groups lie on top of one another in the same place, so each starts transparent and
        // only the one for the won type should be raised. The two lists grow together: the same
        // index gives a type's group and its picture.
        labelGroup.SetAlpha(0.0f);
        present.AwardTypeCGs.emplace_back(&labelGroup);
        w.kit.Rounded(&group, "Frame", Box::Fill(60.0f), kPanel, kPanelRadius, true);
        RawImage& picture = *w.kit.Node(&group, "Picture", Box::Fill(90.0f)).gameObject().AddComponent<RawImage>();
        present.AwardTypeTextures.emplace_back(&picture);
        Image& ribbon = w.kit.Rounded(&group, "Ribbon", Box::At({0.5f, 1.0f}, {0.0f, -10.0f}, {560.0f, 120.0f}), kPink,
                                      kButtonRadius, true);
        Text& label =
            w.kit.Label(&ribbon.transform(), "Label", Box::Fill(8.0f), kGiftLabels[type], kHeadingSize, kWhite);
        label.bold = true;
    }
}

GameObject& MakePresentContainer(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    GameObject& container = *scene.CreateObject("PresentContainer");
    container.layer = kEffectsLayer;
    container.transform().localPosition = kPresentPlace;
    // Kept inactive while components are added and fields are filled, and switched on at the very
    // end, so that nothing in it starts half wired.
    container.SetActive(false);
    // Two animators share the work: this one scales the container for the pop-in and the close,
    // the one on the child plays the present's states. Both key the scale, so on a single object
    // they would overwrite each other.
    Animator& shown = *container.AddComponent<Animator>();
    shown.SetController(PresentContainerController());
    GameObject& object = *scene.CreateObject("Present", &container.transform());
    object.layer = kEffectsLayer;
    // The present's clips never key its own rotation, so this tilt lasts through every state.
    object.transform().SetLocalEulerAngles({12.0f, -25.0f, 0.0f});
    // The same value goes to the clips and to the lid below. If they differed, the lid would jump
    // when Open or Close takes hold of it.
    const glm::vec3 lidRest{0.0f, reward_shapes::PresentLidHeight(kPresentSide), 0.0f};
    object.AddComponent<Animator>()->SetController(PresentController(lidRest));
    PresentAnimator& present = *object.AddComponent<PresentAnimator>();
    present.MainPresentObjAnimator = &shown;
    present.PresentSoundSrc = &Sound(object, "CoinsWonFromCards");
    const std::vector<MaterialPtr> wrapping = {reward_parts::Surface("PresentPaper", kPink, 0.0f, 0.55f),
                                               reward_parts::Surface("PresentRibbon", kLemon, 0.3f, 0.8f)};
    reward_parts::Model(scene, &object.transform(), "Box", reward_shapes::PresentBox(kPresentSide), wrapping,
                        kEffectsLayer);
    // The name and the place directly under the present are what the lid tracks look for.
    GameObject& lid = reward_parts::Model(scene, &object.transform(), "Lid", reward_shapes::PresentLid(kPresentSide),
                                          wrapping, kEffectsLayer);
    lid.transform().localPosition = lidRest;
    GameObject& fx = *scene.CreateObject("FX", &object.transform());
    fx.layer = kEffectsLayer;
    present.FXRoot = &fx;
    AddPresentEffects(scene, present, scene.CreateObject("FXSources", &object.transform())->transform());
    AddGiftCanvas(w, present, container.transform());
    container.SetActive(true);
    return container;
}

}  // namespace

// Sets up the two flights at once but only a recipe for the present. EffectsCam must be assigned
// before this runs, since the stage is placed beside it under the same parent.
void BuildRewardStage(SceneWiring& w) {
    GameController& gc = w.gc;
    Scene& scene = w.kit.scene();
    Transform& stage = scene.CreateObject("RewardStage", gc.EffectsCam->transform().parent())->transform();
    stage.gameObject().layer = kEffectsLayer;
    // The coin flight first: a flight started from anywhere in the scene takes the first one.
    gc.controlledCoins.Bind(BuildFlight(w, stage, "CoinFlight", IconId::Coin, kCoinsPerFlight, "CoinsWonFromCards"));
    gc.starParticles.Bind(BuildFlight(w, stage, "StarFlight", IconId::Star, kStarsPerFlight, "DailyStarReward"));
    Transform& coinSpot = scene.CreateObject("PresentCoinsSpot", &stage)->transform();
    // The top of the standing present: -1.6 + 1.5 puts the spot at a height of -0.1, so coins seem
    // to come out of the box.
    coinSpot.localPosition = kPresentPlace + glm::vec3(0.0f, kPresentSide, 0.0f);
    gc.PresentCoinsSelfIRect = &coinSpot;
    // The wiring is copied into the function, so it can be called long after the caller's own is
    // gone. Each call builds a new container; `mutable` is needed because the builder takes the
    // wiring by non-const reference.
    gc.presentContainerPrefab = [wiring = w]() mutable -> GameObject& { return MakePresentContainer(wiring); };
}

}  // namespace bw
