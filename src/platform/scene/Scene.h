#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace bw {

// Owns every GameObject of one scene, its root order, the routines and the deferred destroys.
// Objects and components are never freed in the middle of a frame, so raw pointers stay valid until
// the destroy step; Refs are what survive across frames.
class Scene {
public:
    explicit Scene(std::string sceneName = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new active object with a plain Transform, under parent (or a root).
    GameObject* CreateObject(std::string objectName, Transform* parent = nullptr);
    // The same with a Transform subclass (RectTransform for interface objects).
    template <class T>
    GameObject* CreateObjectWith(std::string objectName, Transform* parent = nullptr) {
        return Create(std::move(objectName), std::make_unique<T>(), parent);
    }
    // A root that is built inactive and woken with the others when the engine makes this scene current, so
    // that no component wakes half wired or while another scene still runs.
    void HoldRoot(GameObject& root);
    // Activates the held roots in the order they were held (the engine does it when loading the scene).
    void ReleaseHeldRoots();

    // Copies an object tree: every component that can Clone(), transforms, names, flags. The copy is
    // awoken as a whole, after it is complete.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Deferred to the end of the frame; the object leaves its parent's children at once and is no longer
    // updated. Children go with it.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Runs the queued destroys (the frame's destroy step).
    void FlushDestroyed();

    // First active object with this name, depth first over the roots (inactive ones too when asked).
    GameObject* Find(std::string_view objectName, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* root : roots_) {
            if (T* t = root->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* root : roots_) {
            for (T* t : root->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
        return out;
    }

    const std::vector<Transform*>& Roots() const { return roots_; }
    std::vector<Transform*>& RootList() { return roots_; }
    RoutineScheduler& routines() { return routines_; }
    size_t ObjectCount() const { return owned_.size(); }

    // Every enabled component of every active object, in scene order (depth first, components in order).
    // Kept until the tree changes; the list is the scene's own and is remade when asked after a change.
    const std::vector<Component*>& ActiveComponents() const;
    // The components of ActiveComponents that are a T, in the same order; kept until the tree changes, so
    // that what every frame looks for (renderers, cameras, the sun) costs no walk while nothing changed.
    template <class T>
    const std::vector<T*>& ActiveComponentsOf() const {
        std::unique_ptr<TypedListBase>& slot = activeByType_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<TypedList<T>>();
        auto& list = static_cast<TypedList<T>&>(*slot);
        if (list.version != treeVersion_) {
            list.components.clear();
            for (Component* c : ActiveComponents()) {
                if (T* t = dynamic_cast<T*>(c)) list.components.push_back(t);
            }
            list.version = treeVersion_;
        }
        return list.components;
    }
    // Objects, components, their active and enabled flags or the order of the tree changed.
    void MarkTreeChanged() { ++treeVersion_; }
    // A component was switched off: the kept lists lose it in place, where a rebuild would walk the scene.
    void ComponentDisabled(Component& component);
    // Raised by every change of the tree: a list taken at one version holds while the version does.
    uint64_t treeVersion() const { return treeVersion_; }

private:
    GameObject* Create(std::string objectName, std::unique_ptr<Transform> transform, Transform* parent);
    GameObject* CloneTree(const GameObject& original, Transform* parent);
    void MarkDestroying(GameObject& object);
    void Free(GameObject& object);

    std::string name_;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<Transform*> roots_;
    std::vector<Ref<GameObject>> heldRoots_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    RoutineScheduler routines_;
    uint64_t treeVersion_ = 1;
    mutable std::vector<Component*> active_;
    mutable uint64_t activeVersion_ = 0;
    struct TypedListBase {
        virtual ~TypedListBase() = default;
        virtual void Drop(Component& component) = 0;
        uint64_t version = 0;
    };
    template <class T>
    struct TypedList : TypedListBase {
        std::vector<T*> components;
        void Drop(Component& component) override {
            if (T* t = dynamic_cast<T*>(&component)) std::erase(components, t);
        }
    };
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypedListBase>> activeByType_;
};

}  // namespace bw
