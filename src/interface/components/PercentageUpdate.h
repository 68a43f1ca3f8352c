#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bw {

// A label that follows a fill bar: "Play" once full, otherwise the whole percentage ("99%" at 0.999).
class PercentageUpdate : public Cloneable<PercentageUpdate> {
public:
    Ref<Image> Filler;
    Ref<Text> Percentage;

protected:
    // After every other update, so it shows the fill this frame ended with.
    void LateUpdate() override;
};

}  // namespace bw
