#pragma once
// Bullet side of the soft bodies; included by this module's .cpp files only.
#include <BulletSoftBody/btSoftBody.h>

#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/softbody/SoftbodySurfaceBlueprint.h"

namespace bw {

class Softbody;
class SoftbodySolver;

// A running soft body: the Bullet body, its filter tag and the shape it started with (for recovery).
struct SoftbodyState {
    PhysicsWorld* world = nullptr;
    SoftbodySolver* solver = nullptr;
    ObjectTag tag;
    std::unique_ptr<btSoftBody> body;
    std::vector<btVector3> originalPose;
    std::vector<btScalar> originalLinkLengths;
    float spacing = 0.0f;
    ~SoftbodyState();
};

// Lets a solver take part in the physics world's steps.
class SoftbodyStepHook : public StepListener {
public:
    explicit SoftbodyStepHook(SoftbodySolver& solver) : solver_(solver) {}
    void BeforeStep(float dt) override;
    void AfterStep() override;

private:
    SoftbodySolver& solver_;
};

// A Bullet soft body over the blueprint's particles (at the given world positions) with the material of
// settings; null (and a log line) when the blueprint has no triangles.
std::unique_ptr<btSoftBody> MakeBulletSoftbody(btSoftBodyWorldInfo& info, const std::vector<glm::vec3>& worldRest,
                                               const SoftbodySurfaceBlueprint& blueprint, const Softbody& settings,
                                               int iterations);

// Lets lasting deformation become rest shape and rest shape drift back to the original, after a step.
void ApplyPlasticity(SoftbodyState& state, const Softbody& settings, float dt);

}  // namespace bw
