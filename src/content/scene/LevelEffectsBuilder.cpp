// The end of a level in colour: confetti bursting over the table and sparkles rising from the toy; and the
// group the in-level offer buttons sit in, which the level's tips keep hidden while they are open.
#include <memory>

#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Assert.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bw {
namespace {

using namespace ui_style;

constexpr glm::vec3 kConfettiOrigin{0.0f, 2.6f, 0.0f};
constexpr glm::vec3 kSparkleOrigin{0.0f, 1.3f, 0.0f};

// A flat scrap of paper: an opaque band across a clear square, so the spinning quads flutter.
TexturePtr ConfettiScrap() {
    auto texture = std::make_shared<Texture>();
    texture->name = "ConfettiScrap";
    texture->Resize(8, 8);
    for (int y = 2; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, {255, 255, 255, 255});
    }
    return texture;
}

ParticleSystem& Emitter(Scene& scene, Transform* parent, const char* name, glm::vec3 at, TexturePtr texture) {
    GameObject& object = *scene.CreateObject(name, parent);
    object.transform().localPosition = at;
    object.AddComponent<BillboardRenderer>()->material = MakeParticleMaterial(std::move(texture));
    return *object.AddComponent<ParticleSystem>();
}

void BuildParticles(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    Transform* world = w.spawner->transform().parent();
    ParticleSystem& confetti = Emitter(scene, world, "ConfettiBurst", kConfettiOrigin, ConfettiScrap());
    confetti.bursts = {{0.0f, 140}};
    confetti.shape = ParticleShape::Cone;
    confetti.coneAngle = 55.0f;
    confetti.startLifetime = {2.0f, 3.0f};
    confetti.startSpeed = {3.0f, 6.5f};
    confetti.gravityModifier = 0.5f;
    confetti.drag = 1.6f;
    confetti.startSize = {0.07f, 0.14f};
    confetti.startRotation = {0.0f, 360.0f};
    confetti.angularVelocity = {-540.0f, 540.0f};
    confetti.fadeOutFraction = 0.3f;
    confetti.palette = {kPink, kMint, kSky, kLemon, kLilac, kPeach};
    w.gc.confettiBurstParticles = &confetti;

    ParticleSystem& sparkles = Emitter(scene, world, "LevelCompleteSparkles", kSparkleOrigin, nullptr);
    sparkles.seed = 0xC0FFEEu;
    sparkles.bursts = {{0.0f, 60}};
    sparkles.shape = ParticleShape::Cone;
    sparkles.coneAngle = 35.0f;
    sparkles.radius = 0.8f;
    sparkles.startLifetime = {1.2f, 1.8f};
    sparkles.startSpeed = {0.4f, 1.4f};
    // A light lift: the sparkles rise from the toy.
    sparkles.gravityModifier = -0.08f;
    sparkles.drag = 0.5f;
    sparkles.startSize = {0.05f, 0.11f};
    sparkles.fadeOutFraction = 0.3f;
    sparkles.palette = {kWhite, kLemon, glm::vec4(1.0f, 0.95f, 0.75f, 1.0f)};
    w.gc.levelCompleteParticles = &sparkles;
}

}  // namespace

void BuildLevelEffects(SceneWiring& w) {
    BW_ASSERT(w.spawner != nullptr && w.gc.GAME, "the level effects follow the level panel and the table");
    BuildParticles(w);
    RectTransform& offers = w.kit.Node(&w.gc.GAME->transform(), "InGameOfferButtons", Box::Fill());
    CanvasGroup& group = *offers.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(&group);
    w.inGameOffers = &group;
}

}  // namespace bw
