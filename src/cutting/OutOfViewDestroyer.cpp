#include "cutting/OutOfViewDestroyer.h"

#include "cutting/SoapCutter.h"
#include "cutting/SoapParticle.h"
#include "cutting/SpawnManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

namespace bw {

void OutOfViewDestroyer::OnCollisionEnter(const Collision& collision) {
    GameObject* piece = collision.gameObject;
    if (!piece || piece->layer != kPiecesLayer || piece->IsBeingDestroyed()) return;
    // A cell knocked off the table counts for its layer like one through the counter, without a point, so
    // that a layer swept clean still ends.
    if (SpwnMgr && SpwnMgr->CurrentMode == GameModes::Soap && SoapCutter::Instance) {
        SoapCutter& soap = *SoapCutter::Instance;
        const auto* cell = piece->GetComponent<SoapParticle>();
        soap.CountCellGone(false, cell ? cell->Layer : soap.currentStage);
    }
    scene().Destroy(piece);
}

}  // namespace bw
