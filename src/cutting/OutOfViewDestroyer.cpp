#include "cutting/OutOfViewDestroyer.h"

#include "core/GameController.h"
#include "cutting/SpawnManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

namespace bw {

void OutOfViewDestroyer::OnCollisionEnter(const Collision& collision) {
    GameObject* piece = collision.gameObject;
    if (!piece || piece->layer != kPiecesLayer || piece->IsBeingDestroyed()) return;
    if (SpwnMgr && SpwnMgr->CurrentMode == GameModes::Soap && GameController::Instance)
        GameController::Instance->CurrentStageSoapParticlesCut += 1;
    scene().Destroy(piece);
}

}  // namespace bw
