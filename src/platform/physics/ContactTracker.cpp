#include "platform/physics/ContactTracker.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace bw {
namespace {

constexpr float kTouchDistance = 0.005f;  // manifolds keep points a little apart; closer than this touches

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

// Fills c for a call about other, keeping the storage of its contact list.
void Describe(Collider& other, Rigidbody* otherBody, Collision& c) {
    c.collider = &other;
    c.rigidbody = otherBody;
    c.gameObject = &other.gameObject();
    c.contacts.clear();
    c.relativeVelocity = glm::vec3(0.0f);
    c.impulse = glm::vec3(0.0f);
}

// The calls some component of the object answers.
uint8_t AnsweredBy(const GameObject& object) {
    uint8_t calls = kNoContactCalls;
    for (const auto& c : object.components()) calls |= c->ContactCallsAnswered();
    return calls;
}

uint8_t CallBit(ContactCall call, bool trigger) {
    switch (call) {
        case ContactCall::Enter:
            return trigger ? kTriggerEnterCall : kCollisionEnterCall;
        case ContactCall::Stay:
            return trigger ? kTriggerStayCall : kCollisionStayCall;
        case ContactCall::Exit:
            return trigger ? kTriggerExitCall : kCollisionExitCall;
    }
    return kNoContactCalls;
}

// Which of the two objects has a component that answers the call.
ContactTracker::Listeners ListenersOf(const Collider& a, const Collider& b, ContactCall call, bool trigger) {
    const uint8_t bit = CallBit(call, trigger);
    return {(AnsweredBy(a.gameObject()) & bit) != 0, (AnsweredBy(b.gameObject()) & bit) != 0};
}

// A simulated body's own record names its Rigidbody, and a static collider's says it has none, without a
// component search.
Rigidbody* BodyOf(Collider& collider, const btCollisionObject* object) {
    const ObjectTag* tag = TagOf(object);
    if (tag && tag->body) return tag->body;
    if (tag && !tag->onBody) return nullptr;
    return collider.attachedRigidbody();
}

// The collision seen from self, where self is body 0 of the manifold or not.
void FromManifold(Collider& self, Collider& other, const btPersistentManifold& m, bool selfIsBody0, Collision& c) {
    const btCollisionObject* otherObject = selfIsBody0 ? m.getBody1() : m.getBody0();
    Describe(other, BodyOf(other, otherObject), c);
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
    c.relativeVelocity = VelocityOf(otherObject) - selfVelocity;
}

}  // namespace

ContactTracker::PendingCall& ContactTracker::NextCall() {
    if (callCount_ == calls_.size()) calls_.emplace_back();
    return calls_[callCount_++];
}

void ContactTracker::Update(btDispatcher& dispatcher, const Resolver& resolve) {
    for (auto& [key, pair] : pairs_) pair.seen = false;
    callCount_ = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const ObjectTag* tagA = TagOf(m.getBody0());
        const ObjectTag* tagB = TagOf(m.getBody1());
        if (!tagA || !tagB || tagA->softTouches || tagB->softTouches) continue;
        const bool trigger = tagA->trigger || tagB->trigger;
        if (m.getNumContacts() == 0 || !Touches(m, trigger)) continue;
        Collider* c0 = resolve(m.getBody0(), m.getContactPoint(0).m_index0);
        Collider* c1 = resolve(m.getBody1(), m.getContactPoint(0).m_index1);
        if (c0 && c1 && c0 != c1) QueueTouch(m, c0, c1, trigger);
    }
    QueueExits();
    SendQueued();
}

void ContactTracker::QueueTouch(const btPersistentManifold& m, Collider* c0, Collider* c1, bool trigger) {
    const bool c0First = c0 < c1;
    Collider* a = c0First ? c0 : c1;
    Collider* b = c0First ? c1 : c0;
    auto [it, inserted] = pairs_.try_emplace({a, b});
    Pair& pair = it->second;
    if (pair.seen) return;
    const bool fresh = inserted || !pair.a || !pair.b;
    if (fresh) {
        pair.a = a;
        pair.b = b;
    }
    pair.trigger = trigger;
    pair.seen = true;
    // The pair is followed either way, so that its enter and exit come when they should; the call itself is
    // made (and its contacts gathered) only for someone who answers it: hundreds of resting cells a step
    // touch each other unheard.
    PendingCall* call = Queue(pair, fresh ? ContactCall::Enter : ContactCall::Stay);
    if (!call || trigger) return;
    if (call->to.a) FromManifold(*a, *b, m, c0First, call->forA);
    if (call->to.b) FromManifold(*b, *a, m, !c0First, call->forB);
}

void ContactTracker::QueueExits() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.seen) {
            ++it;
            continue;
        }
        if (pair.a && pair.b && !pair.a->gameObject().IsBeingDestroyed() && !pair.b->gameObject().IsBeingDestroyed()) {
            QueueExit(pair);
        }
        it = pairs_.erase(it);
    }
}

ContactTracker::PendingCall* ContactTracker::Queue(const Pair& pair, ContactCall kind) {
    const Listeners to = ListenersOf(*pair.a, *pair.b, kind, pair.trigger);
    if (!to.a && !to.b) return nullptr;
    PendingCall& call = NextCall();
    call.call = kind;
    call.trigger = pair.trigger;
    call.to = to;
    call.a = pair.a;
    call.b = pair.b;
    return &call;
}

void ContactTracker::QueueExit(const Pair& pair) {
    PendingCall* call = Queue(pair, ContactCall::Exit);
    if (!call) return;
    if (call->to.a) Describe(*pair.b, pair.b->attachedRigidbody(), call->forA);
    if (call->to.b) Describe(*pair.a, pair.a->attachedRigidbody(), call->forB);
}

void ContactTracker::SendQueued() {
    // A call may destroy colliders; the references of their later calls then read as empty.
    const size_t count = callCount_;
    for (size_t i = 0; i < count; ++i) {
        const PendingCall& call = calls_[i];
        Collider* a = call.a.Get();
        Collider* b = call.b.Get();
        if (!a || !b) continue;
        if (call.trigger) {
            if (call.to.a) PhysicsWorld::Send(a->gameObject(), call.call, *b);
            if (call.to.b) PhysicsWorld::Send(b->gameObject(), call.call, *a);
        } else {
            if (call.to.a) PhysicsWorld::Send(a->gameObject(), call.call, call.forA);
            if (call.to.b) PhysicsWorld::Send(b->gameObject(), call.call, call.forB);
        }
    }
}

}  // namespace bw
