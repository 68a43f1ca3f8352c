/*
 * Owns the objects of a scene and controls how they are created, cloned, searched and destroyed.
 * Destroying has two phases: Destroy makes the disable calls, marks the target and queues it, and
 * FlushDestroyed later calls OnDestroy and frees the memory. Clones are built inactive and woken
 * as a whole. Changes to the tree move treeVersion_, and cached component lists are valid only
 * while their version equals it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace bw {

Scene::Scene(std::string sceneName) : name_(std::move(sceneName)) {}

Scene::~Scene() {
    // Frees the suspended coroutine frames first, while the objects their locals may refer to
    // still exist.
    routines_.StopAll();
    // Children before parents, so no Transform outlives a child that points to it.
    while (!roots_.empty()) Free(roots_.back()->gameObject());
    owned_.clear();
}

GameObject* Scene::Create(std::string objectName, std::unique_ptr<Transform> transform, Transform* parent) {
    // Plain new, because the constructor is private and std::make_unique has no access to it.
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(objectName), std::move(transform)));
    GameObject* raw = object.get();
    owned_.emplace(raw, std::move(object));
    MarkTreeChanged();
    // Listed as a root even when a parent follows, so SetParent works on an object that is already
    // in the tree.
    roots_.push_back(&raw->transform());
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

GameObject* Scene::CreateObject(std::string objectName, Transform* parent) {
    return Create(std::move(objectName), std::make_unique<Transform>(), parent);
}

void Scene::HoldRoot(GameObject& root) {
    // Components attached while the root is inactive do not get Awake until it is released.
    root.SetActive(false);
    heldRoots_.emplace_back(&root);
}

void Scene::ReleaseHeldRoots() {
    std::vector<Ref<GameObject>> held;
    // Swapped out first: SetActive runs Awake and OnEnable, and a root held by them goes into the
    // emptied heldRoots_ for the next release instead of the list being walked.
    held.swap(heldRoots_);
    for (const Ref<GameObject>& root : held) {
        // The Ref reads as null if the root was freed while it was held.
        if (root) root->SetActive(true);
    }
}

GameObject* Scene::CloneTree(const GameObject& original, Transform* parent) {
    auto transformCopy = original.transform().Clone();
    std::unique_ptr<Transform> transform(static_cast<Transform*>(transformCopy.release()));
    // Used when Clone() returns null: an object cannot be without a Transform, so it is copied
    // directly.
    if (!transform) transform = std::make_unique<Transform>(original.transform());
    GameObject* copy = Create(original.name, std::move(transform), nullptr);
    // Must come before SetParent, so that the copy is not active when it is placed under an active
    // parent.
    copy->activeSelf_ = false;  // awoken as a whole by Instantiate (Create marked the tree changed)
    if (parent) copy->transform().SetParent(parent, false);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->isStatic = original.isStatic;
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component* c = original.components_[i].get();
        if (c->destroying_) continue;
        // A component whose Clone() returns null is left out of the copy. The others are added
        // without Attach, which could activate them before the tree is complete.
        if (auto clone = c->Clone()) {
            clone->gameObject_ = copy;
            copy->components_.push_back(std::move(clone));
        }
    }
    for (Transform* child : original.transform().Children()) {
        GameObject* childCopy = CloneTree(child->gameObject(), &copy->transform());
        // Restores the child's own flag directly, without lifecycle calls; the top of the copy is
        // still inactive at this point.
        childCopy->activeSelf_ = child->gameObject().activeSelf_;
    }
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = CloneTree(original, parent);
    // Awake and OnEnable run here, once the whole copy exists. If the original's own flag is off,
    // this changes nothing and the copy stays asleep until someone activates it.
    copy->SetActive(original.activeSelf());
    return copy;
}

void Scene::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    // The marks cover the whole subtree, so a later Destroy on a child or component inside it
    // returns at once.
    for (auto& c : object.components_) c->destroying_ = true;
    for (Transform* child : object.transform().Children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkTreeChanged();
    const bool wasActive = object->activeInHierarchy();
    // Disable calls happen now, while the object still sits in the tree it was active in.
    if (wasActive) object->PropagateActivation(false);
    // Must follow PropagateActivation, which stops as soon as it sees destroying_ and would skip
    // the disable calls.
    MarkDestroying(*object);
    // Leaves the tree now, although the memory stays until FlushDestroyed.
    object->transform().DetachFromParentList();
    object->transform().parent_ = nullptr;
    destroyQueue_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    if (dynamic_cast<Transform*>(component) == &component->gameObject().transform()) {
        log::Warning("a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    // Stops its routines and calls OnDisable if OnEnable had run; the component stays in its
    // object's list until the flush.
    component->Deactivate();
    component->destroying_ = true;
    MarkTreeChanged();
    componentDestroyQueue_.push_back(component);
}

void Scene::Free(GameObject& object) {
    MarkTreeChanged();
    while (!object.transform().children_.empty()) Free(object.transform().children_.back()->gameObject());
    for (auto& c : object.components_) {
        routines_.StopAllOf(c.get());
        // A component that never woke, for example on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    // An object queued by Destroy has already left its list; children, and roots freed by the
    // destructor, are still in one. The loop over children above ends only because each freed
    // child is taken out here.
    if (object.transform().parent_ || std::find(roots_.begin(), roots_.end(), &object.transform()) != roots_.end()) {
        object.transform().DetachFromParentList();
    }
    // Deletes the object, so the reference must not be used after this.
    owned_.erase(&object);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; loop until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        // Swapped out so that an OnDestroy queueing more does not change the vector being walked;
        // the outer loop picks up the new entries.
        components.swap(componentDestroyQueue_);
        // Components go before objects: a queued component may sit on a queued object, and freeing
        // that object first would leave its pointer dangling.
        for (Component* c : components) {
            GameObject& owner = c->gameObject();
            routines_.StopAllOf(c);
            if (c->awoken_) c->OnDestroy();
            std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* o : objects) Free(*o);
    }
}

// Exact name match, roots in order and depth first within each. After a match the current root is
// still walked to its end, but the remaining roots are skipped.
GameObject* Scene::Find(std::string_view objectName, bool includeInactive) const {
    GameObject* found = nullptr;
    for (Transform* root : roots_) {
        root->gameObject().VisitHierarchy(includeInactive, [&](const GameObject& o) {
            if (!found && o.name == objectName) found = const_cast<GameObject*>(&o);
        });
        if (found) break;
    }
    return found;
}

// Searches active objects only; the first match in the same order as Find.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (Transform* root : roots_) {
        root->gameObject().VisitHierarchy(false, [&](const GameObject& o) {
            if (!found && o.tag == tag) found = const_cast<GameObject*>(&o);
        });
        if (found) break;
    }
    return found;
}

void Scene::ComponentDisabled(Component& component) {
    // A list that was current before this change needs only the one component removed and can then
    // take the new version. For example, with the tree at 7, a list at 7 is patched and moved on,
    // while a list at 5 stays stale and is rebuilt when next needed.
    const uint64_t before = treeVersion_;
    MarkTreeChanged();
    if (activeVersion_ == before) {
        std::erase(active_, &component);
        activeVersion_ = treeVersion_;
    }
    for (auto& [type, list] : activeByType_) {
        if (list->version != before) continue;
        list->Drop(component);
        list->version = treeVersion_;
    }
}

const std::vector<Component*>& Scene::ActiveComponents() const {
    // The result refers to the cache itself, so a call after a tree change refills the same vector
    // under anyone still iterating over it.
    if (activeVersion_ == treeVersion_) return active_;
    active_.clear();
    for (Transform* root : roots_) {
        root->gameObject().VisitHierarchy(false, [&](const GameObject& o) {
            // Starts at 1 to leave out the Transform. The order is roots, then depth first, then
            // attach order.
            for (size_t i = 1; i < o.components_.size(); ++i) {
                Component* c = o.components_[i].get();
                if (c->enabled_ && !c->destroying_) active_.push_back(c);
            }
        });
    }
    activeVersion_ = treeVersion_;
    return active_;
}

}  // namespace bw
