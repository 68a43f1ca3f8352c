// The painting screen: the palette strip above, the colour strip below (one page per palette, snapping
// together), the play and back controls, and the locked-palette box.
#include "content/materials/ToyMaterials.h"
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "core/MyUtils.h"
#include "customise/PaintBrush.h"
#include "customise/PaintScreen.h"
#include "customise/Painter.h"
#include "customise/PaletteCatalogue.h"
#include "customise/PaletteMainIcon.h"
#include "customise/ToyMaterialProcessor.h"
#include "cutting/SpawnManager.h"
#include "cutting/ToyCurrentData.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "interface/components/SetChildSoftMasks.h"
#include "interface/components/StripPager.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/SoftMaskable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "presentation/FPSSampler.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

using namespace ui_style;
using Reward = AdmobManager::TypeOfRewardAd;

// Builds the painting screen and ties its painter, brush, palette list and material processor to
// each other and to the spawn manager, controllers and tutorial. Each palette has a page at the
// same index in two strips, its icon above and its colours below; a new page in the upper strip
// snaps the lower one, and the lower one tells the painter. A colour button hands its colour, and
// for some a special material index, to the brush. Play switches painting off and passes the toy
// on to the level; going back clears it, after a question if paint is unsaved.
constexpr float kStripWidth = 1000.0f;
constexpr float kPaletteStripHeight = 190.0f;
constexpr float kColourStripHeight = 170.0f;
constexpr float kSwatch = 110.0f;
constexpr int kToyNameLimit = 16;
constexpr glm::vec4 kSwatchRing{0.86f, 0.84f, 0.9f, 1.0f};

// Bundles the components for the length of one build. It lives on BuildPaintPanel's stack, so
// handlers must copy a Ref to the part they need and never capture this struct.
struct PaintParts {
    PaintScreen& screen;
    Painter& painter;
    PaintBrush& brush;
    ToyMaterialProcessor& processor;
};

// A horizontal strip that settles on one page at a time; pages are laid side by side, a strip wide each.
ScrollRect& Strip(UiKit& kit, Transform* parent, const char* name, float y, float height) {
    Image& back = kit.Rounded(parent, name, Box::At({0.5f, 0.0f}, {0.0f, y}, {kStripWidth, height}), kPanel, 44, true);
    back.gameObject().AddComponent<RectMask2D>();
    // Anchored to the strip's left edge and stretched to its height; the width is one strip per
    // palette, so the content ends with the last page.
    RectTransform& content =
        kit.Node(&back.transform(), std::string(name) + "Pages",
                 Box{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {kStripWidth * kPaletteCount, 0.0f}, {0.0f, 0.5f}});
    ScrollRect& strip = *back.gameObject().AddComponent<ScrollRect>();
    strip.content = &content;
    strip.viewport = static_cast<RectTransform*>(&back.transform());
    strip.vertical = false;
    strip.snapping = true;
    return strip;
}

// Page n starts at n strip widths: page 2 covers 2000 to 3000 of the content. Both strips use this
// layout, so equal page numbers mean the same palette.
RectTransform& Page(UiKit& kit, ScrollRect& strip, int n) {
    return kit.Node(strip.content.Get(), "Page" + std::to_string(n),
                    Box{{0.0f, 0.0f},
                        {0.0f, 1.0f},
                        {kStripWidth * static_cast<float>(n), 0.0f},
                        {kStripWidth, 0.0f},
                        {0.0f, 0.5f}});
}

void BuildPaletteIcon(SceneWiring& w, PaintParts& parts, RectTransform& page, int id) {
    // The id is used as an index without a check, so the catalogue needs at least kPaletteCount
    // entries, in the order of the ids.
    const PaletteInfo& info = PaletteCatalogue()[static_cast<size_t>(id)];
    UiKit& kit = w.kit;
    Image& disc =
        kit.Picture(&page, "Palette" + std::to_string(id), Box::At({0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f}),
                    Pictures::Circle(), info.Colors.empty() ? kLilac : info.Colors.front());
    kit.Picture(&disc.transform(), "Icon", Box::Fill(30.0f), Pictures::Icon(IconId::Palette), kWhite).raycastTarget =
        false;
    // Clear of the pager's arrow at the strip's right end.
    kit.Label(&page, "Name", Box::At({0.5f, 0.5f}, {235.0f, 0.0f}, {300.0f, 80.0f}), info.Name, kBodySize, kInk).bold =
        true;
    PaletteMainIcon& icon = *disc.gameObject().AddComponent<PaletteMainIcon>();
    icon.PaletteID = id;
    icon.ThisPaletteType = info.Type;
    icon.Cost = info.Cost;
    icon.UI = &w.ui;
    icon.Snd = &w.snd;
    icon.MatProc = &parts.processor;
    icon.GC = &w.gc;
    icon.Screen = &parts.screen;
    // Looked up now and kept, so the ad manager has to be on the controller's object before the
    // icons are built; otherwise this stays empty.
    icon.Ads = w.gc.GetComponent<AdmobManager>();
    icon.Tuts.Bind(*w.tips);
    // The lock covers the whole disc and has its own button, so while it takes taps they go to
    // CheckUnlockLayerClick and the disc's Clicked is not reached.
    Image& lock = kit.Picture(&disc.transform(), "Locked", Box::Fill(), Pictures::Circle(),
                              glm::vec4(kInk.r, kInk.g, kInk.b, 0.6f));
    kit.Picture(&lock.transform(), "LockIcon", Box::Fill(36.0f), Pictures::Icon(IconId::Lock), kWhite).raycastTarget =
        false;
    // One group serves both fields, so hiding either hides the whole lock, its picture included.
    icon.PaletteLockedOverlay = lock.gameObject().AddComponent<CanvasGroup>();
    icon.LockIcon = icon.PaletteLockedOverlay;
    Ref<PaletteMainIcon> self = &icon;
    lock.gameObject().AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->CheckUnlockLayerClick();
    });
    disc.gameObject().AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Clicked();
    });
    // Filled in id order by the loop in BuildStrips, so a palette's place in this list equals its
    // id.
    parts.screen.Palettes.emplace_back(&icon);
}

// A colour button: a soft ring that takes the taps, the colour itself as its first child (the painter reads
// the brush colour from there) and a tick shown while the button is the chosen one.
void BuildSwatches(SceneWiring& w, PaintParts& parts, RectTransform& page, int id) {
    const PaletteInfo& info = PaletteCatalogue()[static_cast<size_t>(id)];
    // A group per page, so each palette keeps its own chosen colour.
    ToggleGroup& group = *page.gameObject().AddComponent<ToggleGroup>();
    // Centres divide the strip evenly: four colours give a gap of 200 and centres at 200, 400, 600
    // and 800. The position is the ring's left edge, hence half a swatch is taken off, which gives
    // 145 for the first. Up to eight colours fit side by side; nine give a gap of 100, less than a
    // swatch's 110.
    const float gap = kStripWidth / static_cast<float>(info.Colors.size() + 1);
    Ref<PaintBrush> brush = &parts.brush;
    for (size_t c = 0; c < info.Colors.size(); ++c) {
        const std::string name = "Colour" + std::to_string(id) + "_" + std::to_string(c);
        Image& ring = w.kit.Picture(
            &page, name,
            Box::At({0.0f, 0.5f}, {gap * static_cast<float>(c + 1) - kSwatch / 2.0f, 0.0f}, {kSwatch, kSwatch}),
            Pictures::Circle(), kSwatchRing);
        Image& swatch =
            w.kit.Picture(&ring.transform(), "Swatch", Box::Fill(10.0f), Pictures::Circle(), info.Colors[c]);
        swatch.raycastTarget = false;
        // Made after the swatch, which has to stay the first child.
        Image& tick =
            w.kit.Picture(&ring.transform(), "Chosen", Box::Fill(28.0f), Pictures::Icon(IconId::Check), kWhite);
        tick.raycastTarget = false;
        Toggle& toggle = *ring.gameObject().AddComponent<Toggle>();
        toggle.graphic = &tick;
        toggle.SetGroup(&group);
        // The first colour is marked as chosen without running listeners, so building the page
        // leaves the brush alone.
        toggle.SetIsOnWithoutNotify(c == 0);
        // The list of special indices may be shorter than the list of colours. With five colours
        // and two indices, colours 2 to 4 get -1, which means that only the colour is set.
        const int special = c < info.SpecialIndices.size() ? info.SpecialIndices[c] : -1;
        Ref<Image> colour = &swatch;
        toggle.onValueChanged.AddListener([brush, colour, special](bool on) {
            // The toggle reports being switched off too; only the one switched on may set the
            // brush, or the old colour could overwrite the new one.
            if (!on || !brush || !colour) return;
            brush->SetColorOfBrush(*colour);
            if (special >= 0) brush->SetSpecialMatIndex(special);
        });
    }
}

// Arrows at the palette strip's ends and a row of dots above it: there are more palettes, and where this one is.
void BuildPalettePager(SceneWiring& w, ScrollRect& strip, Transform* root, float stripTop) {
    constexpr glm::vec2 kArrow{96.0f, 96.0f};
    constexpr float kArrowInset = 56.0f;
    constexpr float kDot = 18.0f;
    constexpr float kDotPitch = 30.0f;
    UiKit& kit = w.kit;
    StripPager& pager = *strip.gameObject().AddComponent<StripPager>();
    pager.Strip = &strip;
    pager.DotColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.8f);
    pager.CurrentDotColor = kLilac;
    Ref<StripPager> self = &pager;
    // The arrows hang on the strip and not on its scrolled content, so they stay put as the pages
    // move. Their centres lie 56 inside the strip's ends; as the position is that of the button's
    // edge, it comes to 56 - 48 = 8 here and to -8 on the right.
    Button& previous = kit.IconButton(&strip.transform(), "PalettePrevButton",
                                      Box::At({0.0f, 0.5f}, {kArrowInset - kArrow.x / 2.0f, 0.0f}, kArrow),
                                      Pictures::Icon(IconId::Back), kLilac, [self] {
                                          if (self) self->GoPrevious();
                                      });
    Button& next = kit.IconButton(&strip.transform(), "PaletteNextButton",
                                  Box::At({1.0f, 0.5f}, {kArrow.x / 2.0f - kArrowInset, 0.0f}, kArrow),
                                  Pictures::Icon(IconId::Back), kLilac, [self] {
                                      if (self) self->GoNext();
                                  });
    next.transform().Find("Icon")->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    pager.Previous = previous.gameObject().AddComponent<CanvasGroup>();
    pager.Next = next.gameObject().AddComponent<CanvasGroup>();
    // Half the row's length to the left of the centre. Five palettes would give -60, with dots at
    // -60, -30, 0, 30 and 60.
    const float rowStart = -kDotPitch * static_cast<float>(kPaletteCount - 1) * 0.5f;
    for (int i = 0; i < kPaletteCount; ++i) {
        // Placed on the panel, because the strip's mask would cut off anything above the strip.
        Image& dot = kit.Picture(
            root, "PaletteDot" + std::to_string(i),
            Box::At({0.5f, 0.0f}, {rowStart + kDotPitch * static_cast<float>(i), stripTop + 22.0f}, {kDot, kDot}),
            Pictures::Circle(), kTrack);
        dot.raycastTarget = false;
        pager.Dots.emplace_back(&dot);
    }
}

void BuildStrips(SceneWiring& w, PaintParts& parts, Transform* root) {
    // The strips stack from the bottom: colours from 60 to 230, a gap of 30, palettes from 260 to
    // 450; the dots sit 22 above that.
    ScrollRect& top = Strip(w.kit, root, "TopPaletteBtnsSV", 60.0f + kColourStripHeight + 30.0f, kPaletteStripHeight);
    ScrollRect& bottom = Strip(w.kit, root, "BottomColBtnsSV", 60.0f, kColourStripHeight);
    for (int id = 0; id < kPaletteCount; ++id) {
        BuildPaletteIcon(w, parts, Page(w.kit, top, id), id);
        BuildSwatches(w, parts, Page(w.kit, bottom, id), id);
    }
    BuildPalettePager(w, top, root, 60.0f + kColourStripHeight + 30.0f + kPaletteStripHeight);
    parts.painter.TopPaletteBtnsSV = &top;
    parts.painter.BottomColBtnsSV = &bottom;
    w.ui.TopPaletteBtnsSV = &top;
    w.ui.BottomColBtnsSV = &bottom;
    // Either strip moves the other; the colour page is the one that counts.
    Ref<Painter> painter = &parts.painter;
    Ref<ScrollRect> colours = &bottom;
    bottom.onPageChanged.AddListener([painter](int) {
        if (painter) painter->UpdateSelectPalette();
    });
    top.onPageChanged.AddListener([colours](int page) {
        // The page test ends the exchange: swiping to palette 3 snaps the colours to 3, and once
        // both show 3 a further report from the upper strip does nothing.
        if (colours && colours->currentPage() != page) colours->SnapTo(page);
    });
}

// "Leave without saving?": going back from a painted toy throws the paint away only when the player says so.
CanvasGroup& BuildLeaveBox(SceneWiring& w, std::function<void()> leave) {
    UiKit& kit = w.kit;
    CanvasGroup& box = kit.Popup(&w.safeArea, "LEAVEPAINTING", {900.0f, 700.0f}, "Leave without saving?");
    Transform* card = box.transform().Find("Card");
    kit.Label(card, "LeavePaintingText", Box::Row(1.0f, -190.0f, 140.0f, 60.0f),
              "Your paint is kept only when you play the toy.", kBodySize, kInkSoft);
    Ref<CanvasGroup> panel = &box;
    // Keeping the paint is the answer tied to the back control, so backing out of the question
    // loses nothing.
    AddBackControl(w,
                   kit.TextButton(card, "KeepPaintingButton", Box::At({0.5f, 0.0f}, {-200.0f, 70.0f}, {370.0f, 130.0f}),
                                  "Keep painting", kMint, [ui = &w.ui, panel] { ui->CloseNormalPanel(panel.Get()); }));
    kit.TextButton(card, "LeavePaintingButton", Box::At({0.5f, 0.0f}, {200.0f, 70.0f}, {370.0f, 130.0f}), "Leave",
                   kPink, [ui = &w.ui, panel, leave = std::move(leave)] {
                       ui->CloseNormalPanel(panel.Get());
                       leave();
                   });
    return box;
}

void BuildControls(SceneWiring& w, PaintParts& parts, CanvasGroup& panel) {
    UiKit& kit = w.kit;
    Transform* root = &panel.transform();
    Ref<CanvasGroup> self = &panel;
    // Painting ends and the level begins: the panel goes, the toy is readied (and saved when painted).
    Ref<Painter> painter = &parts.painter;
    w.ui.PlayAfterPaintBtn =
        &kit.TextButton(root, "PlayAfterPaintBtn", Box::At({1.0f, 1.0f}, {-40.0f, -250.0f}, {300.0f, 130.0f}), "Play!",
                        kMint, [spawner = w.spawner, gc = &w.gc, self, painter] {
                            // A cut to the level: the paint screen goes at once rather than fading over the
                            // level's own screen, and no second press makes a second save.
                            MyUtils::DisableCG(self.Get());
                            // Switched off before SetGame and DonePainting, so that no stroke is
                            // taken while the level is being set up.
                            if (painter) painter->SetEnabled(false);
                            gc->SetGame();
                            spawner->DonePainting();
                        });
    kit.Picture(&w.ui.PlayAfterPaintBtn->transform(), "PlayIcon", Box::At({0.0f, 0.5f}, {20.0f, 0.0f}, {80.0f, 80.0f}),
                Pictures::Icon(IconId::Play), kWhite)
        .raycastTarget = false;
    // Back to the toy menu; the toy and its paint go.
    auto leave = [spawner = w.spawner, ui = &w.ui, gc = &w.gc, self, painter] {
        // The panel closes with a fade, during which a second press could run this again; refusing
        // input at once prevents that.
        if (self) self->interactable = false;
        if (painter) painter->SetEnabled(false);
        spawner->ClearObjects();
        ui->CloseNormalPanel(self.Get());
        ui->OpenNormalPanel(gc->TOYSELECT.Get());
    };
    // The box gets one copy of leave and the back button another, so both ways out do the same. It
    // captures pointers and Refs by value, so the copies still work after this function returns.
    Ref<CanvasGroup> ask = &BuildLeaveBox(w, leave);
    w.ui.BackToSelectToyBtn =
        &kit.IconButton(root, "BackToSelectToyBtn", Box::At({0.0f, 1.0f}, {40.0f, -250.0f}, {120.0f, 120.0f}),
                        Pictures::Icon(IconId::Back), kLilac, [spawner = w.spawner, ui = &w.ui, ask, leave] {
                            // Paint not yet saved is asked about first.
                            if (spawner->SaveIfModified) {
                                ui->OpenNormalPanel(ask.Get());
                            } else {
                                leave();
                            }
                        });
    AddBackControl(w, *w.ui.BackToSelectToyBtn);
}

void BuildLockedPalette(SceneWiring& w, PaintScreen& screen) {
    // UnlockBox holds references to the built parts, so the addresses taken below stay valid after
    // this local is gone.
    const UnlockBox built =
        BuildUnlockBox(w, "LOCKEDPALETTE", "Palette", "Unlock this palette", "New colours and surfaces for your toys!",
                       Pictures::Icon(IconId::Palette), static_cast<int>(Reward::PaletteUnlock));
    w.ui.LOCKEDPALETTE = &built.box;
    screen.LOCKEDPALETTE = &built.box;
    // The ad manager may be absent; then only this link is left out and the other two holders
    // still get the box.
    if (auto* ads = w.gc.GetComponent<AdmobManager>()) ads->PaletteUnlockBox = &built.box;
    screen.BuyBtnCostTxt_Palette = &built.cost;
}

// The strips' edges fade their buttons out instead of cutting them off; the screen switches the soft edges on
// while it is open.
void AddSoftEdges(PaintScreen& screen, GameObject& host, std::initializer_list<ScrollRect*> strips) {
    SetChildSoftMasks& masks = *host.AddComponent<SetChildSoftMasks>();
    for (ScrollRect* strip : strips) {
        masks.SoftMasks.emplace_back(strip->gameObject().AddComponent<SoftMask>());
        // Takes in the graphics present now, hidden ones included, so it has to run after the
        // pages are filled: one added later would get no soft edge. The pager's arrows are outside
        // the content and are not taken in.
        for (Graphic* graphic : strip->content->gameObject().GetComponentsInChildren<Graphic>(true)) {
            masks.SoftMaskables.emplace_back(graphic->gameObject().AddComponent<SoftMaskable>());
        }
    }
    screen.ColPaletteSoftMasks = &masks;
}

// The name the player gives the toy being painted; it shows from the first stroke on, empty each time.
void BuildToyNameField(SceneWiring& w, CanvasGroup& panel, SpawnManager& spawner) {
    InputField& field = w.kit.TextInput(&panel.transform(), "UserNameForToyInput",
                                        Box::At({0.5f, 1.0f}, {-100.0f, -255.0f}, {520.0f, 120.0f}), "Name your toy");
    field.characterLimit = kToyNameLimit;
    CanvasGroup& group = *field.gameObject().AddComponent<CanvasGroup>();
    MyUtils::DisableCG(&group);
    spawner.UserNameForToyInput = &field;
    spawner.UserNameForToyInputCG = &group;
}

}  // namespace

void BuildPaintPanel(SceneWiring& w) {
    BW_ASSERT(w.spawner != nullptr, "the paint panel paints the spawn manager's toy: build the table first");
    SpawnManager& spawner = *w.spawner;
    CanvasGroup& panel = w.kit.Panel(&w.safeArea, "PAINTSCREEN", Box::Fill(), glm::vec4(0.0f));
    GameObject& host = panel.gameObject();
    PaintScreen& screen = *host.AddComponent<PaintScreen>();
    Painter& painter = *host.AddComponent<Painter>();
    PaintBrush& brush = *host.AddComponent<PaintBrush>();
    ToyMaterialProcessor& processor = *host.AddComponent<ToyMaterialProcessor>();
    toy_materials::EquipProcessor(processor);
    PaintParts parts{screen, painter, brush, processor};
    brush.MatProc = &processor;
    brush.Tut.Bind(*w.tips);
    screen.GC = &w.gc;
    screen.PaintMgr = &painter;
    painter.GC = &w.gc;
    painter.Palettes = &screen;
    painter.MatProc = &processor;
    painter.Snd = &w.snd;
    // Copied once, so the controller's camera has to be set before this runs.
    painter.RaycastCamera = w.gc.GameMainCamera;
    painter.SetEnabled(false);  // on while a toy is being painted
    painter.Brush = &brush;
    painter.Spwn.Bind(spawner);
    painter.Tuts.Bind(*w.tips);
    processor.Spwn.Bind(spawner);
    processor.Quality.Bind(*w.quality);
    spawner.MatProcr = &processor;
    BuildToyNameField(w, panel, spawner);
    BuildStrips(w, parts, &panel.transform());
    // Needs the strips that BuildStrips has just stored in the painter, with their pages already
    // filled.
    AddSoftEdges(screen, host, {painter.TopPaletteBtnsSV.Get(), painter.BottomColBtnsSV.Get()});
    BuildControls(w, parts, panel);
    BuildLockedPalette(w, screen);
    w.gc.PaintPalettes.Bind(screen);
    w.paintScreen = &screen;
}

}  // namespace bw
