// The sponsor break over every screen, and the banner strip below them.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/MyUtils.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/SponsorBreak.h"

namespace bw {
namespace {

using namespace ui_style;

// In the interface's layout units, not necessarily screen pixels.
constexpr float kBannerHeight = 150.0f;

// Below the screens, which stand above it while it shows; it takes the taps on it.
CanvasGroup& BuildBanner(SceneWiring& w) {
    UiKit& kit = w.kit;
    // Parented to the column and not to the safe area, because the screens inside the safe area
    // have to end above it.
    Image& banner =
        kit.Rounded(&w.column, "SponsorBanner", Box::Row(0.0f, 0.0f, kBannerHeight, 0.0f), kLemon, 24, true);
    // Neither the picture nor the text below is a hit target, so a tap on them counts as a tap on
    // the banner.
    kit.Picture(&banner.transform(), "BannerIcon", Box::At({0.0f, 0.5f}, {30.0f, 0.0f}, {110.0f, 110.0f}),
                Pictures::Mascot(MascotMood::Wink), kWhite)
        .raycastTarget = false;
    kit.Label(&banner.transform(), "BannerText", Box::Fill(20.0f), "Brindlewick Bubbles - now extra fizzy!", kSmallSize,
              kInk)
        .raycastTarget = false;
    CanvasGroup& group = *banner.gameObject().AddComponent<CanvasGroup>();
    // The banner is put into its disabled state before the sponsor break receives it, so it does
    // not start out showing.
    MyUtils::DisableCG(&group);
    return group;
}

// Over the whole window and everything on it: nothing beneath shows through or takes a tap.
void BuildBreak(SceneWiring& w, SponsorBreak& spot, CanvasGroup& panel) {
    UiKit& kit = w.kit;
    Transform* root = &panel.transform();
    // Added before the other children so that they are all drawn in front of it.
    kit.Backdrop(root, "Backdrop", Pictures::Gradient(kSky, kLilac), kWhite);
    kit.Picture(root, "SponsorMascot", Box::At({0.5f, 0.5f}, {0.0f, 260.0f}, {520.0f, 520.0f}),
                Pictures::Mascot(MascotMood::Happy), kWhite)
        .raycastTarget = false;
    Text& brand = kit.Label(root, "SponsorName", Box::Row(0.5f, -110.0f, 110.0f, 80.0f), "Brindlewick Bubbles",
                            kTitleSize, kWhite);
    brand.bold = true;
    kit.Label(root, "SponsorLine", Box::Row(0.5f, -220.0f, 80.0f, 80.0f), "The soap that sings in the bath", kBodySize,
              kWhite);
    // Caption, progress bar and countdown are built blank and handed to the component, which has
    // to fill them while the break runs.
    spot.Caption = &kit.Label(root, "SponsorCaption", Box::Row(0.0f, 330.0f, 70.0f, 80.0f), "", kSmallSize, kWhite);
    spot.ProgressFill = &kit.FillBar(root, "SponsorProgress", Box::Row(0.0f, 240.0f, 36.0f, 140.0f), kLemon);
    Image& dial = kit.Picture(root, "SponsorDial", Box::At({0.0f, 1.0f}, {60.0f, -60.0f}, {120.0f, 120.0f}),
                              Pictures::Circle(), glm::vec4(glm::vec3(kWhite), 0.9f));
    // The dial is decoration around the countdown and must not catch taps.
    dial.raycastTarget = false;
    spot.CountdownText = &kit.Label(&dial.transform(), "SponsorCountdown", Box::Fill(), "", kHeadingSize, kInk);
    // Joining the back controls lets Escape press this button as well, so both ways out go through
    // the same Close call.
    AddBackControl(w,
                   kit.IconButton(root, "SponsorCloseButton", Box::At({1.0f, 1.0f}, {-60.0f, -60.0f}, {120.0f, 120.0f}),
                                  Pictures::Icon(IconId::Close), kInkSoft, [spot = &spot] { spot->Close(); }));
}

}  // namespace

// The banner is created before the panel under the same parent, so the break lies in front of it.
// The component sits on the panel's own object and gets its links before the contents are built.
void BuildSponsorBreak(SceneWiring& w) {
    CanvasGroup& banner = BuildBanner(w);
    // The panel's own colour is fully transparent; the gradient backdrop inside it does the
    // covering.
    CanvasGroup& panel = w.kit.Panel(&w.column, "SPONSORBREAK", Box::Fill(), glm::vec4(0.0f));
    SponsorBreak& spot = *panel.gameObject().AddComponent<SponsorBreak>();
    spot.UI = &w.ui;
    spot.Panel = &panel;
    spot.Banner = &banner;
    // The root of all the screens, so the component can act on them together when the banner comes
    // or goes.
    spot.Screens = &w.safeArea;
    BuildBreak(w, spot, panel);
}

}  // namespace bw
