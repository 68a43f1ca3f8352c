// The developer's frame-rate read-out, in the bottom-left corner over everything.
#include <array>

#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "interface/components/FPSCounter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {

using namespace ui_style;

// Makes a translucent panel with four text lines and gives each line to the FPSCounter on the same
// object, which gets all its labels from here.
void BuildFrameRateDisplay(SceneWiring& w) {
    UiKit& kit = w.kit;
    Image& back = kit.Rounded(&w.safeArea, "FPSCounter", Box::At({0.0f, 0.0f}, {16.0f, 170.0f}, {330.0f, 190.0f}),
                              glm::vec4(kInk.r, kInk.g, kInk.b, 0.7f), 24, false);
    back.raycastTarget = false;
    FPSCounter& counter = *back.gameObject().AddComponent<FPSCounter>();
    // Holds the addresses of the counter's own fields, so that the loop's assignment fills them
    // directly. The order here is the order from top to bottom.
    const std::array<Ref<Text>*, 4> readOuts{&counter.fpsDisplay, &counter.averageFPSDisplay, &counter.minFPSDisplay,
                                             &counter.maxFPSDisplay};
    for (size_t i = 0; i < readOuts.size(); ++i) {
        // The rows start at -12, -54, -96 and -138; the last ends at -180, within the panel's
        // height of 190.
        Text& line = kit.Label(&back.transform(), "FPSLine" + std::to_string(i),
                               Box::Row(1.0f, -12.0f - 42.0f * static_cast<float>(i), 42.0f, 16.0f), "", 30, kWhite);
        line.alignment = TextAnchor::MiddleLeft;
        line.raycastTarget = false;
        *readOuts[i] = &line;
    }
}

}  // namespace bw
