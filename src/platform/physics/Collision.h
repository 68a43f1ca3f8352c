#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace bw {

class Collider;
class Rigidbody;
class GameObject;

// One point of contact, seen from the object that receives the call.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};   // points from the other collider towards this one
    float separation = 0.0f;  // negative when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as handed to OnCollisionEnter/Stay/Exit: transient, valid during the call only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    glm::vec3 relativeVelocity{0.0f};    // other's velocity minus this one's, m/s
    glm::vec3 impulse{0.0f};             // total impulse the step applied on this object, N·s
};

}  // namespace bw
