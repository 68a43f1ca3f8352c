#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/scene/Object.h"

namespace bw {

// A typed link from a subsystem to a neighbour it may not depend on: an interface declared in core and
// implemented by a component of a layer above. The scene builder binds every link once; using a link that
// was never bound is a programmer's mistake. Like a Ref, it reads as empty once its target is destroyed.
template <class T>
class Link {
public:
    template <class C>
    requires std::derived_from<C, T> && std::derived_from<C, Object>
    void Bind(C& target) {
        ptr_ = &target;
        life_ = target.Life();
    }

    // Binds an implementation found at run time (a component found through T); stays as it was when
    // `target` is null. T must have a virtual function.
    void BindFound(T* target) {
        auto* object = dynamic_cast<Object*>(target);
        if (!object) return;
        ptr_ = target;
        life_ = object->Life();
    }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const {
        BW_ASSERT(life_ != nullptr, "a link is used that the scene never bound");
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Bound() const { return life_ != nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

// Collects the links a component reports that are still unbound.
class LinkCheck {
public:
    template <class T>
    void Need(const Link<T>& link, const char* owner, const char* name) {
        if (!link.Bound()) missing_.push_back(std::string(owner) + "." + name);
    }
    const std::vector<std::string>& Missing() const { return missing_; }

private:
    std::vector<std::string> missing_;
};

// A component with links names them, so that one check after the scene is built finds any left unbound.
class HasLinks {
public:
    virtual void ListLinks(LinkCheck& check) const = 0;

protected:
    ~HasLinks() = default;
};

}  // namespace bw
