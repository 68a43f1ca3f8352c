/*
 * Declares the scene object and the component lookups and subtree walks built on it. Lookups test
 * components with dynamic_cast and pass over those marked for destruction, which stay in the list
 * until the scene flushes them. The child searches go through VisitHierarchy, which decides
 * whether the start counts, and VisitSubtree, which recurses.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace bw {

// Only declared here, so templates below reach into them through ChildObjects and
// IsComponentDestroying, whose bodies are in GameObject.cpp.
class Component;
class Transform;
class Scene;

// An object of the scene: a name, tag, layer, active flag, a Transform (always its first component) and
// more components in order. Created and destroyed only through its Scene.
class GameObject : public Object {
public:
    // Defined in GameObject.cpp, where Component is a complete type, as deleting the owned
    // components requires.
    ~GameObject() override;

    // Need not be unique: Scene::Find returns the first match.
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool isStatic = false;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // The object's own flag; it can be true while an inactive parent keeps the object inactive.
    bool activeSelf() const { return activeSelf_; }
    // Self and every parent active.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // True from Scene::Destroy until the object is freed by FlushDestroyed; pointers to it stay
    // valid in between.
    bool IsBeingDestroyed() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // On an active object Awake, and OnEnable if enabled, have run before the caller gets the
        // pointer, so values set through it afterwards come too late for them.
        Attach(std::move(component));
        return raw;
    }
    // Takes ownership; runs Awake/OnEnable at once when the object is active.
    Component* Attach(std::unique_ptr<Component> component);

    // The first match in attach order, or null. T may be a base class, and disabled components are
    // found too.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object first, in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The raw list: the Transform is at index 0, and components waiting for destruction are still
    // in it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    // Private, so objects come from Scene, which also registers them as owned.
    GameObject(Scene& scene, std::string objectName, std::unique_ptr<Transform> transform);
    static bool IsComponentDestroying(const Component* c);
    void PropagateActivation(bool becameActive);
    template <class F>
    void VisitHierarchy(bool includeInactive, F&& visit) const;
    template <class F>
    void VisitSubtree(bool includeInactive, F& visit) const;
    std::vector<const GameObject*> ChildObjects() const;

    Scene* scene_;
    // Points to the Transform owned by components_[0], so it lives as long as the object.
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
};

}  // namespace bw

template <class F>
void bw::GameObject::VisitHierarchy(bool includeInactive, F&& visit) const {
    // Without includeInactive an inactive start gives no visits at all, even if only an ancestor
    // is switched off.
    if (!includeInactive && !activeInHierarchy()) return;
    VisitSubtree(includeInactive, visit);
}

template <class F>
void bw::GameObject::VisitSubtree(bool includeInactive, F& visit) const {
    visit(*this);
    for (const GameObject* child : ChildObjects()) {
        // The start is known to be active in the hierarchy here, so each child's own flag is
        // enough and no walk up to the root is needed.
        if (includeInactive || child->activeSelf_) child->VisitSubtree(includeInactive, visit);
    }
}

template <class T>
T* bw::GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& o) {
        // The walk cannot be cut short, so this test keeps the first match from being overwritten
        // by later ones.
        if (!found) found = o.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> bw::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
}
