#pragma once
#include "platform/scene/Component.h"

namespace bw {

class GameObject;

// Alpha, interactability and ray blocking for an object and everything below it. Enabled groups combine
// up the tree (alpha multiplies, flags and) up to and including one with ignoreParentGroups; disabled
// groups count as absent.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1

    // The combined value of the groups on an object and its ancestors (1 / true without groups).
    static float GroupAlpha(const GameObject& object);
    static bool GroupInteractable(const GameObject& object);
    static bool GroupBlocksRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace bw
