/*
 * Places objects in a tree and converts poses between local and world space. Only the local pose
 * is stored: world reads walk up parent_ each time and world writes convert back into the parent's
 * space, so a moved parent carries its children with nothing to refresh. A null parent_ means a
 * root, whose siblings are the scene's root list. Changes of parent or sibling order mark the
 * scene's tree as changed; changes of pose do not.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"

namespace bw {

// The copy has no parent and no children, so it stands in no list until it is placed.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

Transform::~Transform() = default;

// Leaves parent_ as it was; the caller relinks it, and GetSiblingIndex gives -1 until the
// transform is back in a list.
void Transform::DetachFromParentList() {
    scene().MarkTreeChanged();
    auto& list = parent_ ? parent_->children_ : scene().RootList();
    std::erase(list, this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Pose and active state are read while the old parent still applies; the setters below run
    // after the relink because they convert through parent_.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();
    DetachFromParentList();
    parent_ = newParent;
    (parent_ ? parent_->children_ : scene().RootList()).push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Dividing by the size and putting the sign back keeps mirrored parents right: world 2
        // under -4 gives 2 / 4 * -1 = -0.5. An axis the parent scales to 0 gets 0.
        localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale);
    }
    const bool isActive = gameObject().activeInHierarchy();
    if (wasActive != isActive) gameObject().PropagateActivation(isActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene().RootList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts the other siblings only: in A B C, moving A to 2 first leaves B C, then gives B
// C A. The clamp is what lets SetAsLastSibling pass the full size.
void Transform::SetSiblingIndex(int index) {
    scene().MarkTreeChanged();
    auto& list = parent_ ? parent_->children_ : scene().RootList();
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene().RootList();
    SetSiblingIndex(static_cast<int>(list.size()));
}

// Takes the first child of each name and never goes back: with two children "a" of which only the
// second holds "b", "a/b" gives null. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation);
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = glm::vec4(localPosition, 1.0f);
    return m;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
}

// Multiplies axis by axis and ignores turns between levels: under a parent scaled (2, 1, 1), a
// child turned 90 degrees about Z still reports 2 on X, though its X axis lies along the parent's
// Y.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuatFromEuler(degrees); }

// Point by point up the parents (scale, turn, move at each level): the physics reads and writes hundreds
// of poses a step, and this costs a fraction of building the matrices.
glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_) p = t->localPosition + t->localRotation * (t->localScale * p);
    return p;
}

// Undoing the chain must start at the root, but links lead only upwards, so the ancestors are
// gathered first. Up to 16 need no heap allocation; in a chain of 18 the root is i = 17, at
// deeper[1].
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    constexpr size_t kOnStack = 16;
    std::array<const Transform*, kOnStack> onStack{};
    std::vector<const Transform*> deeper;
    size_t depth = 0;
    for (const Transform* t = this; t; t = t->parent_) {
        if (depth < kOnStack)
            onStack[depth] = t;
        else
            deeper.push_back(t);
        ++depth;
    }
    glm::vec3 p = world;
    for (size_t i = depth; i-- > 0;) {
        const Transform* t = i < kOnStack ? onStack[i] : deeper[i - kOnStack];
        p = (glm::inverse(t->localRotation) * (p - t->localPosition)) / t->localScale;
    }
    return p;
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

// SetPosition leaves the rotation alone, so the last line still reads the old one. The axis may
// have any length but zero.
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target within 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH makes +Z face the target, matching forward().
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // Inverse of QuatFromEuler (Y * X * Z).
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = -m[2][1];
    // Rounding can push sx just past 1, where asin would give NaN.
    float x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With X near 90 degrees up or down, Y and Z turn about the same axis and only their
        // combination can be recovered. Y takes all of it: (90, 50, 20) comes back as (90, 30, 0),
        // the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace bw
