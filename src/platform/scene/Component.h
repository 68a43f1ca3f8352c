#pragma once
#include <memory>

#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace bw {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// The contact and trigger calls a component answers, as bits: the physics world prepares and makes a call
// only when one of the two objects has a component that answers it.
enum ContactCallBits : uint8_t {
    kNoContactCalls = 0,
    kCollisionEnterCall = 1 << 0,
    kCollisionStayCall = 1 << 1,
    kCollisionExitCall = 1 << 2,
    kTriggerEnterCall = 1 << 3,
    kTriggerStayCall = 1 << 4,
    kTriggerExitCall = 1 << 5,
    kEveryContactCall = 0x3F,
};

// A piece of behaviour attached to one GameObject. The engine calls the lifecycle functions below in the
// order written down in Engine::Frame. A copy (Clone) takes the settings, not the owner or the routines.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine now up to its first wait; it belongs to this component and stops when the object is
    // deactivated or destroyed. On an inactive object nothing runs and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // A copy of this component for cloning an object tree; null for components that cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Which of the contact and trigger calls below it answers (ContactCallBits): every one unless the
    // component says less, and one that says less names each call it overrides.
    virtual uint8_t ContactCallsAnswered() const { return kEveryContactCall; }

protected:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class PhysicsWorld;

    virtual void Awake() {}     // once, when the object is first active
    virtual void OnEnable() {}  // each time it becomes active and enabled
    virtual void Start() {}     // once, before its first Update
    virtual void Update() {}
    virtual void LateUpdate() {}  // after every Update and routine of the frame
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // at the end of the frame in which it was destroyed
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Contact and trigger calls, once per physics step, with the other collider.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    void Activate();    // object became active in hierarchy (or component added to an active one)
    void Deactivate();  // object left the active hierarchy

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
};

// Gives a component a Clone() through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace bw

#include "platform/scene/GameObject.h"

template <class T>
T* bw::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
