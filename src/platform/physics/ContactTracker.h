#pragma once
#include <functional>
#include <map>
#include <utility>

#include "platform/physics/Collision.h"
#include "platform/scene/Ref.h"

class btDispatcher;
class btCollisionObject;

namespace bw {

// Turns the touching pairs of each step into enter, stay and exit calls to both objects. A pair whose
// collider left the world (disabled) gets its exit at the next step; one whose object is being destroyed
// (or is gone) is dropped without a call, whenever in the frame the destroy came.
class ContactTracker {
public:
    // Finds the collider behind a Bullet object and a compound child index (or -1).
    using Resolver = std::function<Collider*(const btCollisionObject*, int)>;

    // Reads the manifolds of the step just taken, then makes the calls.
    void Update(btDispatcher& dispatcher, const Resolver& resolve);
    void Clear() { pairs_.clear(); }

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool seen = false;
    };
    std::map<std::pair<const Collider*, const Collider*>, Pair> pairs_;
};

}  // namespace bw
