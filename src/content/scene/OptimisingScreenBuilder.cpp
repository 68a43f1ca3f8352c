// The optimising screen: it covers the game while the first start measures how fast the machine draws,
// with a bar that fills as the graphics are fitted.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/FPSSampler.h"

namespace bw {

using namespace ui_style;

void BuildOptimisingScreen(SceneWiring& w) {
    UiKit& kit = w.kit;
    // Over the whole window, the banner too.
    CanvasGroup& screen = kit.Panel(&w.column, "OPTIMISING", Box::Fill(), glm::vec4(0.0f));
    // Opaque, so the taps and the half-fitted graphics behind it stay behind it.
    kit.Backdrop(&screen.transform(), "Backdrop", Pictures::Gradient(kLilac, kCream), kWhite);
    Transform* root = &screen.transform();
    kit.Picture(root, "Mascot", Box::At({0.5f, 0.5f}, {0.0f, 300.0f}, {420.0f, 420.0f}),
                Pictures::Mascot(MascotMood::Think), kWhite)
        .raycastTarget = false;
    kit.Label(root, "Title", Box::At({0.5f, 0.5f}, {0.0f, -20.0f}, {900.0f, 110.0f}), "Optimising graphics",
              kHeadingSize, kInk)
        .bold = true;
    kit.Label(root, "Subtitle", Box::At({0.5f, 0.5f}, {0.0f, -110.0f}, {900.0f, 80.0f}),
              "Finding the best look for your device", kSmallSize, kInkSoft);
    Image& bar = kit.FillBar(root, "OptimiseBar", Box::At({0.5f, 0.5f}, {0.0f, -230.0f}, {760.0f, 56.0f}), kMint);
    w.quality->OptmzScreenCG = &screen;
    w.quality->OptmzFillerBar = &bar;
}

}  // namespace bw
