#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class MeshRenderer;

// Animates the cut guide line drawn on the toy, and hides it over a fresh cut face where it would stretch.
class ProjectorLineAnimator : public Component {
public:
    Ref<MeshRenderer> Projectr;
    glm::vec4 CSFixCol{1.0f, 1.0f, 1.0f, 0.0f};
    // The line's own colour, given back when the fix ends (a faint sheet needs its faint white).
    glm::vec4 LineCol{1.0f};

    static constexpr float kTimeWrapSeconds = 20.0f;

    // True: the line takes CSFixCol (transparent); false: LineCol again.
    void AvoidCrossSectionStretchedLines(bool EnableFix);

protected:
    void LateUpdate() override;
};

}  // namespace bw
