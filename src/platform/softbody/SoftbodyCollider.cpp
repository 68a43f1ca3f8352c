/*
 * Resolves which collider a soft body meets: the explicit reference wins over the object's own.
 */
#include "platform/softbody/SoftbodyCollider.h"

#include "platform/scene/GameObject.h"

namespace bw {

Collider* SoftbodyCollider::Source() const {
    if (Collider* c = sourceCollider.Get()) return c;
    return gameObject().GetComponent<Collider>();
}

}  // namespace bw
