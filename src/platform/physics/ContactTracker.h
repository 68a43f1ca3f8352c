#pragma once
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Ref.h"

class btDispatcher;
class btCollisionObject;
class btPersistentManifold;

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

    // Which side of a pair has someone who answers a call: only that side's contacts are gathered and sent.
    struct Listeners {
        bool a = false;
        bool b = false;
    };

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool seen = false;
    };
    // One call to both colliders; kept from step to step so that its contact lists keep their storage.
    struct PendingCall {
        ContactCall call = ContactCall::Stay;
        bool trigger = false;
        Listeners to;
        Ref<Collider> a;
        Ref<Collider> b;
        Collision forA;
        Collision forB;
    };
    using Key = std::pair<const Collider*, const Collider*>;
    struct KeyHash {
        size_t operator()(const Key& key) const {
            const std::hash<const void*> hash;
            return hash(key.first) ^ (hash(key.second) * 0x9E3779B97F4A7C15ull);
        }
    };

    void QueueTouch(const btPersistentManifold& m, Collider* c0, Collider* c1, bool trigger);
    void QueueExits();
    void QueueExit(const Pair& pair);
    // The next call about the pair, for whichever side answers it; none when neither does.
    PendingCall* Queue(const Pair& pair, ContactCall kind);
    void SendQueued();
    PendingCall& NextCall();

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<PendingCall> calls_;
    size_t callCount_ = 0;
};

}  // namespace bw
