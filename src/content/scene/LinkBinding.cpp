// The links between parts that are built apart: the level end and the interface are built before the
// spawn manager and the knife they reach, and the tips before the parts that call them.
#include "content/scene/SceneWiring.h"
#include "content/scene/ToyCardHandOver.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/KnifeTriggerColliders.h"
#include "cutting/SpawnManager.h"
#include "interface/BackShortcut.h"
#include "interface/PauseMenu.h"
#include "interface/RateGame.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "levelend/LevelRepeat.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "presentation/SoundManager.h"

namespace bw {

void BindLinks(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    auto* knifeContact = scene.FindObjectOfType<KnifeTriggerColliders>(true);
    auto* repeat = scene.FindObjectOfType<LevelRepeat>(true);
    auto* summary = scene.FindObjectOfType<SummaryAndScoring>(true);
    BW_ASSERT(w.spawner && w.knife && knifeContact && repeat && summary && w.rating,
              "links are bound last: the spawn manager, the knife, the level end and the rating must be built");
    SpawnManager& spawner = *w.spawner;
    TutorialManager& tips = *w.tips;
    w.gc.SpawnMgr.Bind(spawner);
    w.gc.Tuts.Bind(tips);
    w.gc.RatingMgr.Bind(*w.rating);
    w.gc.Knife = w.knife;
    w.gc.ToyPictures.Bind(*w.toyCards);
    w.ui.Spwn.Bind(spawner);
    w.ui.Tut.Bind(tips);
    w.snd.Tuts.Bind(tips);
    w.knife->Tut.Bind(tips);
    tips.Spwn.Bind(spawner);
    spawner.Tuts.Bind(tips);
    repeat->Spw.Bind(spawner);
    summary->KnfSnd.Bind(*knifeContact);
    // The level's clock starts when the spawn manager has readied the toy.
    spawner.SummMgr = summary;
    // Escape pauses a level when no box over it takes the key.
    BW_ASSERT(w.pause != nullptr, "the pause panel is built before the links");
    w.back->Pause = w.pause;
}

}  // namespace bw
