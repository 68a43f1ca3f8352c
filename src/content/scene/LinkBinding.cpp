// The links between parts that are built apart: the level end and the interface are built before the
// spawn manager and the knife they reach.
#include "content/scene/SceneWiring.h"
#include "core/GameController.h"
#include "cutting/KnifeTriggerColliders.h"
#include "cutting/SpawnManager.h"
#include "interface/NoTips.h"
#include "interface/UIController.h"
#include "levelend/LevelRepeat.h"
#include "levelend/SummaryAndScoring.h"
#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"

namespace bw {

void BindLinks(SceneWiring& w) {
    Scene& scene = w.kit.scene();
    auto* knifeContact = scene.FindObjectOfType<KnifeTriggerColliders>(true);
    auto* repeat = scene.FindObjectOfType<LevelRepeat>(true);
    auto* summary = scene.FindObjectOfType<SummaryAndScoring>(true);
    BW_ASSERT(w.spawner && knifeContact && repeat && summary,
              "links are bound last: the spawn manager, the knife and the level end must be built");
    SpawnManager& spawner = *w.spawner;
    w.gc.SpawnMgr.Bind(spawner);
    w.ui.Spwn.Bind(spawner);
    w.ui.Tut.Bind(*w.tips);
    repeat->Spw.Bind(spawner);
    summary->KnfSnd.Bind(*knifeContact);
    // The level's clock starts when the spawn manager has readied the toy.
    spawner.SummMgr = summary;
}

}  // namespace bw
