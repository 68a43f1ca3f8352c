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

protected:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bw
