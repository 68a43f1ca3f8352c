#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/softbody/SoftbodyContact.h"

namespace bw {

class PhysicsWorld;
class Softbody;
class SoftbodyStepHook;

// Simulates every Softbody below it in the physics world's steps and reports their contacts with the rigid
// world after each step, on the main thread.
class SoftbodySolver : public Cloneable<SoftbodySolver> {
public:
    using CollisionListener = std::function<void(SoftbodySolver&, const std::vector<SoftbodyContact>&)>;

    SoftbodySolver();
    SoftbodySolver(const SoftbodySolver& other);
    ~SoftbodySolver() override;

    int iterations = 4;  // constraint passes per step

    // Called after each step that had contacts; returns an id for RemoveCollisionListener.
    int AddCollisionListener(CollisionListener listener);
    void RemoveCollisionListener(int id);

    // Bodies being simulated now.
    std::vector<Softbody*> ActiveBodies() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class SoftbodyStepHook;
    void BeforeStep(float dt);
    void AfterStep();
    void Leave();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<SoftbodyStepHook> hook_;
    std::vector<std::pair<int, CollisionListener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace bw
