#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class CanvasGroup;
class Image;
class ScrollRect;

// Shows that a snapping strip has more pages and where it stands: a dot per page with the current one
// marked, and arrows to the page before and after, each hidden at its end of the strip.
class StripPager : public Cloneable<StripPager> {
public:
    Ref<ScrollRect> Strip;
    Ref<CanvasGroup> Previous, Next;
    std::vector<Ref<Image>> Dots;
    glm::vec4 DotColor{1.0f};
    glm::vec4 CurrentDotColor{1.0f};

    void GoPrevious();
    void GoNext();

protected:
    void LateUpdate() override;
};

}  // namespace bw
