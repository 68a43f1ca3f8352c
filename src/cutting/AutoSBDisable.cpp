#include "cutting/AutoSBDisable.h"

#include "platform/scene/Scene.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyCollider.h"

namespace bw {

void AutoSBDisable::Start() { StartRoutine(FreezeLater()); }

Routine AutoSBDisable::FreezeLater() {
    co_await WaitSeconds{kFreezeSeconds};
    // The skinned mesh keeps the shape of the last step once the body is gone.
    if (auto* phase = GetComponent<SoftbodyPhase>()) scene().Destroy(phase);
    if (auto* body = GetComponent<Softbody>()) scene().Destroy(body);
}

}  // namespace bw
