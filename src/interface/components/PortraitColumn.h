#pragma once
#include "platform/scene/Component.h"

namespace bw {

class RectTransform;

// Keeps its rectangle a centred, full-height column of its parent, at most MaxWidthToHeight as wide as it
// is tall: a portrait phone fills it, a landscape window keeps the screens in the middle and shows the
// scene beside them. Follows the window as it is resized.
class PortraitColumn : public Cloneable<PortraitColumn> {
public:
    float MaxWidthToHeight = 9.0f / 16.0f;

    // Lays the column out for the parent's size now.
    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace bw
