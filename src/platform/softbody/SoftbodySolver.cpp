/*
 * Puts soft bodies into the physics world, reports their contacts and takes them out again. While
 * the solver is enabled, a hook listening to the world calls BeforeStep, which builds a Bullet
 * body for each ready Softbody below this object, and AfterStep, which applies plasticity and
 * passes contacts to the listeners. Each body's state_ names the solver that took it, and
 * ActiveBodies goes by that mark. Leave stops those bodies and removes the hook.
 */
#include "platform/softbody/SoftbodySolver.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodyBackend.h"
#include "platform/softbody/SoftbodyCollider.h"

namespace bw {
namespace {

// A missing or disabled SoftbodyPhase counts as phase 0. Collider phases also start at 0, so one
// side must be changed before the two touch.
int PhaseOf(const GameObject& object) {
    const SoftbodyPhase* phase = object.GetComponent<SoftbodyPhase>();
    return phase && phase->IsActiveAndEnabled() ? phase->phase : 0;
}

// Soft bodies meet only colliders made solid for them, and none of their own phase.
bool Touches(const GameObject& self, const GameObject& other) {
    for (const SoftbodyCollider* c : other.GetComponents<SoftbodyCollider>()) {
        // One match is enough: if the object carries phases 0 and 1, a body in phase 0 touches it
        // through the second.
        if (c->IsActiveAndEnabled() && c->Source() && c->phase != PhaseOf(self)) return true;
    }
    return false;
}

}  // namespace

void SoftbodyStepHook::BeforeStep(float dt) { solver_.BeforeStep(dt); }
void SoftbodyStepHook::AfterStep() { solver_.AfterStep(); }

SoftbodySolver::SoftbodySolver() = default;
// The copy gets no world, hook or listeners; it joins a world when it is enabled itself.
SoftbodySolver::SoftbodySolver(const SoftbodySolver& other) : Cloneable(other), iterations(other.iterations) {}
SoftbodySolver::~SoftbodySolver() { Leave(); }

void SoftbodySolver::OnEnable() {
    world_ = PhysicsWorld::Current();
    if (!world_) return;
    hook_ = std::make_unique<SoftbodyStepHook>(*this);
    world_->impl().AddListener(hook_.get());
}
void SoftbodySolver::OnDisable() { Leave(); }
void SoftbodySolver::OnDestroy() { Leave(); }

// Reached from disable, destroy and the destructor. Clearing world_ at the end turns repeated
// calls into no-ops, and a solver that never found a world has nothing to undo.
void SoftbodySolver::Leave() {
    if (!world_) return;  // also keeps the destructor from walking a hierarchy being torn down
    for (Softbody* body : ActiveBodies()) body->Stop();
    // The world was given a raw pointer, so the hook must be unregistered before it is freed.
    world_->impl().RemoveListener(hook_.get());
    hook_.reset();
    world_ = nullptr;
}

int SoftbodySolver::AddCollisionListener(CollisionListener listener) {
    // Ids only count upwards, so a stale id does not remove a later listener.
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SoftbodySolver::RemoveCollisionListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

std::vector<Softbody*> SoftbodySolver::ActiveBodies() const {
    std::vector<Softbody*> out;
    for (Softbody* body : gameObject().GetComponentsInChildren<Softbody>(true)) {
        // Under nested solvers a body belongs to the one that created its state, not to both.
        if (body->state_ && body->state_->solver == this) out.push_back(body);
    }
    return out;
}

void SoftbodySolver::BeforeStep(float /*dt*/) {
    for (Softbody* body : gameObject().GetComponentsInChildren<Softbody>()) {
        // A body with state is already taken, by this solver or another. One whose blueprint is
        // still being generated is looked at again before the next step.
        if (body->state_ || !body->IsActiveAndEnabled() || !body->blueprint_ || !body->blueprint_->generated()) {
            continue;
        }
        auto state = std::make_unique<SoftbodyState>();
        btSoftRigidDynamicsWorld& world = world_->impl().world();
        state->body =
            MakeBulletSoftbody(world.getWorldInfo(), body->RestPositions(), *body->blueprint_, *body, iterations);
        state->world = world_;
        state->solver = this;
        state->spacing = body->blueprint_->spacing();
        if (state->body) {
            btSoftBody& bullet = *state->body;
            // Taken before the body's first step, while the pose and link lengths are still as
            // built.
            for (int i = 0; i < bullet.m_pose.m_pos.size(); ++i) state->originalPose.push_back(bullet.m_pose.m_pos[i]);
            for (int i = 0; i < bullet.m_links.size(); ++i)
                state->originalLinkLengths.push_back(bullet.m_links[i].m_rl);
            state->tag.owner = &body->gameObject();
            const GameObject* self = &body->gameObject();
            // Phases are looked up on each call, not captured. The raw pointer to the object means
            // the callback must not outlive it.
            state->tag.softTouches = [self](const GameObject& other) { return Touches(*self, other); };
            // The tag lives inside the heap-allocated state, so its address stays valid when the
            // unique_ptr is moved below.
            bullet.setUserPointer(&state->tag);
            world.addSoftBody(&bullet);
        }
        body->state_ = std::move(state);  // kept even when empty, so a bad blueprint logs once
    }
}

void SoftbodySolver::AfterStep() {
    std::vector<SoftbodyContact> contacts;
    for (Softbody* body : ActiveBodies()) {
        if (!body->IsSimulated()) continue;
        // AfterStep receives no time step, so it is read from the body's own Bullet solver state.
        ApplyPlasticity(*body->state_, *body, body->state_->body->m_sst.sdt);
        const btSoftBody& bullet = *body->state_->body;
        for (int i = 0; i < bullet.m_rcontacts.size(); ++i) {
            const btSoftBody::RContact& c = bullet.m_rcontacts[i];
            const btVector3 normal = c.m_cti.m_normal;
            SoftbodyContact contact;
            // The contact is a plane: with normal (0, 1, 0) and offset -1, a node at height 0.95
            // gives -0.05, which is inside.
            contact.distance = btDot(c.m_node->m_x, normal) + c.m_cti.m_offset;
            // Nodes lie in one contiguous array, so the pointer difference is the index.
            contact.particle = static_cast<int>(c.m_node - &bullet.m_nodes[0]);
            contact.body = body;
            contact.other = world_->impl().ColliderOf(c.m_cti.m_colObj, -1);
            contact.point = ToGlm(c.m_node->m_x);
            contact.normal = ToGlm(normal);
            contacts.push_back(contact);
        }
    }
    if (contacts.empty()) return;
    // Runs over a copy, so a listener may add or remove listeners meanwhile; one removed during
    // this round can still be called. All bodies have been read by now, so stopping one does not
    // disturb the loop above.
    for (const auto& [id, listener] : std::vector(listeners_)) listener(*this, contacts);
}

}  // namespace bw
