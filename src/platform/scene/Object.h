#pragma once
#include <memory>
#include <string>

namespace bw {

// Shared between an object and every Ref to it; cleared when the object is really destroyed.
struct Liveness {
    bool alive = true;
};

// Base of game objects and components: what a Ref needs to know whether its target still exists.
// Copies get a fresh liveness of their own: a clone is a new object.
class Object {
public:
    Object() : life_(std::make_shared<Liveness>()) {}
    Object(const Object&) : life_(std::make_shared<Liveness>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<Liveness>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

private:
    std::shared_ptr<Liveness> life_;
};

}  // namespace bw
