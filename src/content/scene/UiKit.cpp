/*
 * Builds the interface's pieces as objects in the scene and returns the component a caller goes on
 * to work with. Each piece starts from Node, which makes an object with a RectTransform and copies
 * a Box onto it; Picture and Label add one graphic, and the larger pieces are put together from
 * those. MakePanel is the exception: it equips an object that already exists. The kit keeps no
 * record of what it made, so later access goes through the returned reference or the object's
 * name.
 */
#include "content/scene/UiKit.h"

#include "content/pictures/Pictures.h"
#include "content/scene/UiStyle.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "interface/components/ToggleSlider.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PanelAnimations.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bw {

using namespace ui_style;

namespace {

constexpr glm::vec2 kTrackSize{180.0f, 90.0f};
// With the 74-unit knob, 45 + 37 = 82 of the track's half width of 90, so 8 units stay free at the
// end, the same as above and below it: (90 - 74) / 2.
constexpr float kKnobTravel = 45.0f;  // from the track's middle, either way

// A switch row's toggle holds the state its listeners follow; the slider shows it. Code may set the toggle
// without telling anyone, so the slider follows the toggle rather than its change event.
class SwitchLook : public Component {
public:
    Ref<Toggle> toggle;
    Ref<ToggleSlider> slider;

protected:
    void Update() override {
        // Compares before setting, so a slider that already agrees is left alone and SetState is
        // not called on each frame.
        if (toggle && slider && slider->state() != toggle->isOn()) slider->SetState(toggle->isOn());
    }
};

}  // namespace

Box Box::Fill(float margin) {
    // The size is added to the span between the anchors, so a margin of 8 gives -16, half of it on
    // each side. A negative margin grows past the parent: -300 adds 600.
    return Box{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}, {0.5f, 0.5f}};
}

Box Box::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // Equal anchors make the size absolute. Sharing the pivot puts the rectangle flush with that
    // edge: anchor {1, 0.5} at offset 0 touches the parent's right side from within.
    return Box{anchor, anchor, position, size, anchor};
}

Box Box::Row(float anchorY, float y, float height, float sideMargin) {
    // The vertical pivot follows the anchor, so a row at anchorY 1 hangs down from the top: y -40
    // and height 110 cover 40 to 150 units below it.
    return Box{{0.0f, anchorY}, {1.0f, anchorY}, {0.0f, y}, {-2.0f * sideMargin, height}, {0.5f, anchorY}};
}

RectTransform& UiKit::Node(Transform* parent, std::string name, const Box& box) {
    // The cast relies on CreateObjectWith making the RectTransform the object's own transform.
    auto& rect =
        static_cast<RectTransform&>(scene_.CreateObjectWith<RectTransform>(std::move(name), parent)->transform());
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.pivot = box.pivot;
    rect.anchoredPosition = box.position;
    rect.sizeDelta = box.size;
    return rect;
}

Image& UiKit::Picture(Transform* parent, std::string name, const Box& box, SpritePtr sprite, glm::vec4 color) {
    Image& image = *Node(parent, std::move(name), box).gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    // A sprite with a border is sliced, so its corners keep their shape at any size. The test
    // reads image.sprite because the parameter has been moved from.
    image.type = image.sprite && image.sprite->border != glm::vec4(0.0f) ? ImageType::Sliced : ImageType::Simple;
    // Only a plain picture keeps its proportions. Without a sprite the image is a flat colour that
    // has to fill its whole box.
    image.preserveAspect = image.type == ImageType::Simple && image.sprite != nullptr;
    image.color = color;
    return image;
}

Image& UiKit::Rounded(Transform* parent, std::string name, const Box& box, glm::vec4 color, int radius, bool shadow) {
    return Picture(parent, std::move(name), box, Pictures::RoundedRect(radius, shadow), color);
}

Text& UiKit::Label(Transform* parent, std::string name, const Box& box, std::string text, int size, glm::vec4 color) {
    Text& label = *Node(parent, std::move(name), box).gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

Button& UiKit::TextButton(Transform* parent, std::string name, const Box& box, std::string label, glm::vec4 color,
                          std::function<void()> onClick) {
    Image& background = Rounded(parent, std::move(name), box, color, kButtonRadius, true);
    Label(&background.transform(), "Label", Box::Fill(8.0f), std::move(label), kBodySize, kWhite).bold = true;
    Button& button = *background.gameObject().AddComponent<Button>();
    // An empty function is not added, since calling one would throw at the first click.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

Button& UiKit::IconButton(Transform* parent, std::string name, const Box& box, SpritePtr icon, glm::vec4 color,
                          std::function<void()> onClick) {
    Image& background = Picture(parent, std::move(name), box, Pictures::Circle(), color);
    // The inset comes from the box's width: 100 wide leaves 18 on each side and a 64-unit icon. It
    // therefore needs a box of fixed size, as a stretched one holds only a difference there.
    Picture(&background.transform(), "Icon", Box::Fill(box.size.x * 0.18f), std::move(icon), kWhite).raycastTarget =
        false;
    Button& button = *background.gameObject().AddComponent<Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

CanvasGroup& UiKit::MakePanel(GameObject& object) {
    CanvasGroup& group = *object.AddComponent<CanvasGroup>();
    Animator& animator = *object.AddComponent<Animator>();
    animator.SetController(MakePanelAnimatorController(StringConstants::OpenAnimStr, StringConstants::CloseAnimStr,
                                                       StringConstants::IdleAnimStr));
    animator.SetEnabled(false);
    return group;
}

CanvasGroup& UiKit::Panel(Transform* parent, std::string name, const Box& box, glm::vec4 color) {
    RectTransform& root = Node(parent, std::move(name), box);
    CanvasGroup& group = MakePanel(root.gameObject());
    MyUtils::DisableCG(&group);
    // A fully transparent colour means no card at all, which leaves the name "Card" free for one
    // the caller adds, as Popup does.
    if (color.a > 0.0f) Rounded(&root, "Card", Box::Fill(), color, kPanelRadius, true);
    return group;
}

Image& UiKit::Backdrop(Transform* parent, std::string name, SpritePtr sprite, glm::vec4 color) {
    // Far enough sideways for any window shape; a little above and below for the panels' pop-in scale.
    constexpr glm::vec2 kBleed{4000.0f, 200.0f};
    // Twice the bleed, because the growth is shared between opposite sides: 4000 units left and
    // right, 200 above and below.
    Image& image =
        Picture(parent, std::move(name), Box{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, 2.0f * kBleed, {0.5f, 0.5f}},
                std::move(sprite), color);
    // Picture turns this on for a borderless sprite, which would leave parts of the window
    // uncovered.
    image.preserveAspect = false;
    return image;
}

CanvasGroup& UiKit::Popup(Transform* parent, std::string name, glm::vec2 size, std::string title) {
    // The panel is transparent so that it gets no full-screen card of its own. The backdrop is
    // added before the card, so it lies behind it.
    CanvasGroup& group = Panel(parent, std::move(name), Box::Fill(), glm::vec4(0.0f));
    Backdrop(&group.transform(), "Backdrop", nullptr, kShade);
    Image& card =
        Rounded(&group.transform(), "Card", Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, size), kPanel, kPanelRadius, true);
    Label(&card.transform(), "Title", Box::Row(1.0f, -40.0f, 110.0f, 40.0f), std::move(title), kHeadingSize, kInk)
        .bold = true;
    return group;
}

Image& UiKit::FillBar(Transform* parent, std::string name, const Box& box, glm::vec4 color) {
    // Made before the track's picture because the corner radius is taken from its size: a bar 30
    // high gets 15, and one without a height yet gets 1.
    RectTransform& holder = Node(parent, std::move(name), box);
    // Round ends whatever the bar's height; a bar that fills its parent only knows it once laid out.
    const int radius = std::max(1, static_cast<int>(holder.RectSize().y / 2));
    Image& track = *holder.gameObject().AddComponent<Image>();
    track.sprite = Pictures::RoundedRect(radius, false);
    track.type = ImageType::Sliced;
    track.color = kTrack;
    track.raycastTarget = false;
    // A plain fill: a stretched rounded picture would squash its ends as the amount changes.
    Image& fill = Picture(&holder, "Fill", Box::Fill(4.0f), nullptr, color);
    // Replaces the Simple type Picture chose, so that the fill amount decides how much of the bar
    // shows.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    fill.SetFillAmount(0.0f);
    return fill;
}

Toggle& UiKit::Switch(Transform* parent, std::string name, const Box& box, std::string label,
                      std::function<void(bool)> onChange) {
    RectTransform& row = Node(parent, std::move(name), box);
    // The label takes the left 70% and the track 180 units at the right, so they stay apart only
    // in rows at least 600 wide.
    Text& caption = Label(&row, "Label", Box{{0.0f, 0.0f}, {0.7f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}},
                          std::move(label), kBodySize, kInk);
    caption.alignment = TextAnchor::MiddleLeft;
    caption.raycastTarget = true;  // the whole row switches, label included
    Image& track = Picture(&row, "Track", Box::At({1.0f, 0.5f}, {0.0f, 0.0f}, kTrackSize), Pictures::Pill(), kTrack);
    Image& knob = Picture(&track.transform(), "Knob", Box::At({0.5f, 0.5f}, {kKnobTravel, 0.0f}, {74.0f, 74.0f}),
                          Pictures::Circle(), kWhite);
    knob.raycastTarget = false;
    // On the row, so that the label goes with the switch when it is hidden. The slider comes first: it takes
    // the row's clicks, slides the knob and sets the toggle, whose listeners do the work.
    ToggleSlider& slider = *row.gameObject().AddComponent<ToggleSlider>();
    slider.sliderImage = &track;
    slider.knobImage = &knob;
    slider.normalColor = kTrack;
    slider.toggledColor = kMint;
    slider.xOffset = kKnobTravel;
    Toggle& toggle = *row.gameObject().AddComponent<Toggle>();
    // Both start on, matching the knob's place at +kKnobTravel. No listener is attached yet, so
    // building the row never calls onChange; a caller with a stored value has to set the toggle
    // itself.
    toggle.SetIsOnWithoutNotify(true);
    slider.SetState(true);
    slider.isMove = false;
    // A click runs from the slider through here to SetIsOn and on to the toggle's listeners. The
    // Ref is tested first in case the toggle is gone.
    slider.OnToggle.AddListener([t = Ref<Toggle>(&toggle)](bool on) {
        if (t) t->SetIsOn(on);
    });
    SwitchLook& look = *row.gameObject().AddComponent<SwitchLook>();
    look.toggle = &toggle;
    look.slider = &slider;
    if (onChange) toggle.onValueChanged.AddListener(std::move(onChange));
    return toggle;
}

InputField& UiKit::TextInput(Transform* parent, std::string name, const Box& box, std::string placeholder) {
    Image& background = Rounded(parent, std::move(name), box, kCream, kButtonRadius, false);
    InputField& field = *background.gameObject().AddComponent<InputField>();
    Text& hint =
        Label(&background.transform(), "Placeholder", Box::Fill(24.0f), std::move(placeholder), kBodySize, kInkSoft);
    // Same box as the placeholder, so typed text begins where the hint stood.
    Text& typed = Label(&background.transform(), "Text", Box::Fill(24.0f), "", kBodySize, kInk);
    field.placeholder = &hint;
    field.textComponent = &typed;
    return field;
}

}  // namespace bw
