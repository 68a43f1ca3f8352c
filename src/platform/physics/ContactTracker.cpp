#include "platform/physics/ContactTracker.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace bw {
namespace {

constexpr float kTouchDistance = 0.005f;  // manifolds keep points a little apart; closer than this touches

struct PendingCall {
    ContactCall call;
    bool trigger;
    Ref<Collider> a;
    Ref<Collider> b;
    Collision forA;
    Collision forB;
};

glm::vec3 VelocityOf(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

bool Touches(const btPersistentManifold& m, bool trigger) {
    const float limit = trigger ? 0.0f : kTouchDistance;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        if (m.getContactPoint(i).getDistance() <= limit) return true;
    }
    return false;
}

Collision Describe(Collider& other) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = &other.gameObject();
    return c;
}

// The collision seen from self, where self is body 0 of the manifold or not.
Collision FromManifold(Collider& self, Collider& other, const btPersistentManifold& m, bool selfIsBody0) {
    Collision c = Describe(other);
    const float sign = selfIsBody0 ? 1.0f : -1.0f;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        if (p.getDistance() > kTouchDistance) continue;
        const glm::vec3 normal = ToGlm(p.m_normalWorldOnB) * sign;
        const glm::vec3 point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
        c.contacts.push_back({point, normal, p.getDistance(), &self, &other});
        c.impulse += normal * p.getAppliedImpulse();
    }
    const glm::vec3 selfVelocity = VelocityOf(selfIsBody0 ? m.getBody0() : m.getBody1());
    const glm::vec3 otherVelocity = VelocityOf(selfIsBody0 ? m.getBody1() : m.getBody0());
    c.relativeVelocity = otherVelocity - selfVelocity;
    return c;
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher, const Resolver& resolve) {
    for (auto& [key, pair] : pairs_) pair.seen = false;
    std::vector<PendingCall> calls;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const ObjectTag* tagA = TagOf(m.getBody0());
        const ObjectTag* tagB = TagOf(m.getBody1());
        if (!tagA || !tagB || tagA->softTouches || tagB->softTouches) continue;
        const bool trigger = tagA->trigger || tagB->trigger;
        if (m.getNumContacts() == 0 || !Touches(m, trigger)) continue;
        Collider* c0 = resolve(m.getBody0(), m.getContactPoint(0).m_index0);
        Collider* c1 = resolve(m.getBody1(), m.getContactPoint(0).m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const bool c0First = c0 < c1;
        Collider* a = c0First ? c0 : c1;
        Collider* b = c0First ? c1 : c0;
        auto [it, inserted] = pairs_.try_emplace({a, b});
        Pair& pair = it->second;
        if (pair.seen) continue;
        const bool fresh = inserted || !pair.a || !pair.b;
        pair = {a, b, trigger, true};
        PendingCall call{fresh ? ContactCall::Enter : ContactCall::Stay, trigger, a, b, {}, {}};
        if (!trigger) {
            call.forA = FromManifold(*a, *b, m, c0First);
            call.forB = FromManifold(*b, *a, m, !c0First);
        }
        calls.push_back(std::move(call));
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.seen) {
            ++it;
            continue;
        }
        if (pair.a && pair.b && !pair.a->gameObject().IsBeingDestroyed() &&
            !pair.b->gameObject().IsBeingDestroyed()) {
            calls.push_back(
                {ContactCall::Exit, pair.trigger, pair.a, pair.b, Describe(*pair.b), Describe(*pair.a)});
        }
        it = pairs_.erase(it);
    }
    for (const PendingCall& call : calls) {
        Collider* a = call.a.Get();
        Collider* b = call.b.Get();
        if (!a || !b) continue;
        if (call.trigger) {
            PhysicsWorld::Send(a->gameObject(), call.call, *b);
            PhysicsWorld::Send(b->gameObject(), call.call, *a);
        } else {
            PhysicsWorld::Send(a->gameObject(), call.call, call.forA);
            PhysicsWorld::Send(b->gameObject(), call.call, call.forB);
        }
    }
}

}  // namespace bw
