#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class SpawnManager;

// On the catcher below the table: removes every piece that falls off; a lost soap cell still counts
// towards its layer (without a point).
class OutOfViewDestroyer : public Cloneable<OutOfViewDestroyer> {
public:
    Ref<SpawnManager> SpwnMgr;
    uint8_t ContactCallsAnswered() const override { return kCollisionEnterCall; }

protected:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bw
