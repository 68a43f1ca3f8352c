#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace bw {

// Fits its own rectangle to the screen's safe area by its anchors, once, when created; a later change
// of the safe area is not followed.
class SafeArea : public Cloneable<SafeArea> {
public:
    Ref<RectTransform> Panel;
    Rect LastSafeArea;  // pixels; the safe area last applied

protected:
    void Awake() override;

private:
    void ApplySafeArea(const Rect& r);
};

}  // namespace bw
