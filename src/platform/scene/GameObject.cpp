/*
 * Holds an object's components and passes activity changes down its subtree. An object is active
 * only if it and all its ancestors have activeSelf_ set, so SetActive compares the combined state
 * before and after and makes lifecycle calls only if that changed. Within an object components are
 * called in the order they were attached, before the children.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace bw {

GameObject::GameObject(Scene& scene, std::string objectName, std::unique_ptr<Transform> transform)
    : name(std::move(objectName)), scene_(&scene), transform_(transform.get()) {
    // The back pointer is set before ownership moves into components_, where the Transform takes
    // index 0; loops in Scene start at 1 to skip it.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

std::vector<const GameObject*> GameObject::ChildObjects() const {
    std::vector<const GameObject*> out;
    out.reserve(transform_->Children().size());
    for (const Transform* child : transform_->Children()) out.push_back(&child->gameObject());
    return out;
}

bool GameObject::IsComponentDestroying(const Component* c) { return c->destroying_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    scene_->MarkTreeChanged();
    const bool isActive = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes and the calls wait
    // for the parent.
    if (wasActive != isActive) PropagateActivation(isActive);
}

void GameObject::PropagateActivation(bool becameActive) {
    // Snapshot: a lifecycle call may add components or children.
    std::vector<Component*> snapshot;
    for (auto& c : components_) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        // An earlier call in this loop may have destroyed this object; its remaining components
        // then get no call from here.
        if (!IsAlive() || destroying_) return;
        becameActive ? c->Activate() : c->Deactivate();
    }
    const std::vector<Transform*> children = transform_->Children();
    for (Transform* child : children) {
        // A child switched off itself was inactive before and stays so, and its whole subtree with
        // it.
        if (child->gameObject().activeSelf_) child->gameObject().PropagateActivation(becameActive);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before Activate, because Awake and OnEnable may already use gameObject() or scene().
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->MarkTreeChanged();
    if (activeInHierarchy() && !destroying_) raw->Activate();
    return raw;
}

}  // namespace bw
