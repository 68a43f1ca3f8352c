// The toy menu: the stock toys of each material as cards behind a material switch, and the unlock box
// of a locked toy.
#include <array>

#include "content/models/ToyDesigns.h"
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/ToyCardHandOver.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "customise/DefaultToyButton.h"
#include "customise/PaintScreen.h"
#include "customise/Painter.h"
#include "customise/ToyShelf.h"
#include "cutting/SpawnManager.h"
#include "interface/TutorialManager.h"
#include "interface/UIController.h"
#include "platform/core/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "rewards/AdmobManager.h"

namespace bw {
namespace {

using namespace ui_style;
using Reward = AdmobManager::TypeOfRewardAd;

constexpr int kColumns = 3;
constexpr glm::vec2 kCardSize{300.0f, 250.0f};
constexpr float kCardGap = 18.0f;
constexpr float kCardsTop = 300.0f;  // below the title and the material switch
// Prices by toy identifier: the first toys of every material are free.
constexpr std::array<int, kToysPerMode> kToyCosts{0, 0, 100, 150, 200, 250, 300, 400, 500, 600, 750, 900};
// Indexed by the integer value of GameModes, so the order must follow that enum. The labels also
// become part of the node names.
constexpr std::array<const char*, kGameModeCount> kModeLabels{"Soap", "Sand", "Slime", "Glass", "Plastic"};

// Appended rather than added: GCC 12 warns falsely about "literal" + char pointer.
std::string Named(std::string prefix, const char* label) { return prefix.append(label); }

// What the cards and the unlock box share while the menu is built. The shelf is required, but ads
// may be null.
struct MenuParts {
    ToyShelf& shelf;
    AdmobManager* ads;
};

// Copies the painter's parts into the toy as they are now, so the screen's PaintMgr and the two
// scroll views of the UI must be set before the cards are built. Without a screen the toy's
// painting fields stay as they were.
void WirePainting(DefaultToyButton& toy, PaintScreen* screen, UIController& ui) {
    if (!screen) return;
    toy.PaintPanel = screen->GetComponent<CanvasGroup>();
    toy.PaintMgr = screen->PaintMgr;
    toy.TopPaintSS = ui.TopPaletteBtnsSV;
    toy.BottomPaintSS = ui.BottomColBtnsSV;
}

// Builds one card and connects its toy logic. The sprite comes from ToyCardHandOver, which asserts
// that its cards are expected, so Expect must have run first. The identifier picks the design, the
// price and the grid cell alike, and must be from 0 to kToysPerMode - 1.
void BuildCard(SceneWiring& w, MenuParts& parts, Transform* grid, GameModes mode, int id) {
    UiKit& kit = w.kit;
    const ToyDesign& design = ToyDesignsFor(mode)[static_cast<size_t>(id)];
    // Cells fill row by row, and y goes down as rows are added. Identifier 4 is column 1, row 1: x
    // = 18 + 318 = 336 and y = -(250 + 18) = -268.
    const glm::vec2 at{kCardGap + static_cast<float>(id % kColumns) * (kCardSize.x + kCardGap),
                       -static_cast<float>(id / kColumns) * (kCardSize.y + kCardGap)};
    Image& card = kit.Rounded(grid, design.displayName, Box::At({0.0f, 1.0f}, at, kCardSize), kCream, 36, false);
    Transform* root = &card.transform();
    Image& icon =
        kit.Picture(root, Named(design.displayName, "Icon"), Box::At({0.5f, 1.0f}, {0.0f, -10.0f}, {180.0f, 180.0f}),
                    w.toyCards->Card(mode, id), kWhite);
    // The icon and the lock overlay stay out of raycasts so that a tap on them reaches the card,
    // which carries the Button.
    icon.raycastTarget = false;
    // Show sets the same sprite that Picture was given, but also records the image, which a
    // headless run needs to notice that the card is on screen.
    w.toyCards->Show(icon, mode, id);
    kit.Label(root, "Name", Box::Row(0.0f, 8.0f, 56.0f, 8.0f), design.displayName, kSmallSize, kInk).bold = true;
    Image& lock = kit.Rounded(root, "Lock", Box::Fill(), glm::vec4(kInk.r, kInk.g, kInk.b, 0.55f), 36, false);
    lock.raycastTarget = false;
    kit.Picture(&lock.transform(), "LockIcon", Box::At({0.5f, 0.5f}, {0.0f, 50.0f}, {100.0f, 100.0f}),
                Pictures::Icon(IconId::Lock), kWhite)
        .raycastTarget = false;
    Text& price = kit.Label(&lock.transform(), "Price", Box::Row(0.5f, -30.0f, 56.0f, 8.0f),
                            Named(std::to_string(kToyCosts[static_cast<size_t>(id)]), " coins"), kSmallSize, kLemon);
    price.bold = true;

    DefaultToyButton& toy = *card.gameObject().AddComponent<DefaultToyButton>();
    toy.Identifier = id;
    toy.Cost = kToyCosts[static_cast<size_t>(id)];
    toy.ToyMode = mode;
    toy.Icon = &icon.gameObject();
    toy.LockButtonCG = lock.gameObject().AddComponent<CanvasGroup>();
    // The lock covers the whole card, so its group must let taps through or a locked toy could not
    // be tapped.
    toy.LockButtonCG->blocksRaycasts = false;
    toy.GC = &w.gc;
    toy.UI = &w.ui;
    toy.Snd = &w.snd;
    toy.Ads = parts.ads;
    toy.Shelf = &parts.shelf;
    toy.Spwn.Bind(*w.spawner);
    toy.Tuts.Bind(*w.tips);
    WirePainting(toy, w.paintScreen, w.ui);
    // Runs after the fields above are filled in, so that it can rely on the price, the mode and
    // the lock group.
    toy.InitializeUnlockable(false);
    parts.shelf.DefaultToys.emplace_back(&toy);
    // The listener holds a Ref, not a bare reference, and tests it on each tap in case the toy is
    // gone by then.
    Ref<DefaultToyButton> self = &toy;
    card.gameObject().AddComponent<Button>()->onClick.AddListener([self, tips = w.tips] {
        // A toy tapped while the choose-toy tip is open closes it.
        tips->Hide_ChooseToy();
        if (self) self->OnClickDefToyBtn();
    });
}

// The material switch: one tab per material, showing that material's cards. Every card sits under one
// node, the controller's parent of the default toys.
void BuildModes(SceneWiring& w, MenuParts& parts, Transform* root) {
    // Builds the tabs and grids in one loop and connects them in a second, then leaves the first
    // material selected.
    UiKit& kit = w.kit;
    RectTransform& cards = kit.Node(root, "DefaultToyButtons", Box::Fill());
    w.gc.DefaultToyButtonsParent = &cards.gameObject();
    std::vector<Ref<GameObject>> grids;
    std::vector<Ref<Image>> tabs;
    const float tabWidth = 180.0f;
    for (int m = 0; m < kGameModeCount; ++m) {
        // Subtracting 2 centres five tabs on the middle one: with a step of 192 they sit at -384,
        // -192, 0, 192 and 384. Another number of modes needs another offset.
        const float x = (static_cast<float>(m) - 2.0f) * (tabWidth + 12.0f);
        Button& tab = kit.TextButton(root, Named("ToyMode", kModeLabels[static_cast<size_t>(m)]),
                                     Box::At({0.5f, 1.0f}, {x, -160.0f}, {tabWidth, 100.0f}),
                                     kModeLabels[static_cast<size_t>(m)], kLilac, nullptr);
        // Relies on TextButton naming its text child "Label"; the result of Find is used without a
        // check.
        tab.transform().Find("Label")->GetComponent<Text>()->fontSize = kSmallSize;
        tabs.emplace_back(tab.GetComponent<Image>());
        Box area = Box::Fill();
        // The area stretches with its parent, so a negative size is an inset. It is 330 shorter
        // than the parent and moved down by 150, which leaves 315 free at the top and 15 at the
        // bottom.
        area.size = {-30.0f, -kCardsTop - 30.0f};
        area.position = {0.0f, -kCardsTop / 2.0f};
        RectTransform& grid = kit.Node(&cards, Named("DefaultToys", kModeLabels[static_cast<size_t>(m)]), area);
        for (int id = 0; id < kToysPerMode; ++id) BuildCard(w, parts, &grid, static_cast<GameModes>(m), id);
        // Only the first material's grid starts visible, matching the tab coloured pink at the
        // end.
        grid.gameObject().SetActive(m == 0);
        grids.emplace_back(&grid.gameObject());
    }
    // The listeners wait for a second loop because each one copies both lists. Copied in the first
    // loop, they would lack the grids and tabs still to come.
    for (int m = 0; m < kGameModeCount; ++m) {
        // The lists are captured by value since the locals end with this function while the
        // listeners live on. One pass shows the chosen grid and hides the others, so no record of
        // the previous tab is needed.
        auto show = [grids, tabs, m] {
            for (size_t i = 0; i < grids.size(); ++i) {
                if (grids[i]) grids[i]->SetActive(static_cast<int>(i) == m);
                if (tabs[i]) tabs[i]->color = static_cast<int>(i) == m ? kPink : kLilac;
            }
        };
        tabs[static_cast<size_t>(m)]->GetComponent<Button>()->onClick.AddListener(show);
    }
    tabs.front()->color = kPink;
}

// Builds the one unlock box that the toys share and links it to the UI, the ads and the shelf's
// price text. Without an AdmobManager the box is still built and only its ads link is left out.
void BuildLockedToyBox(SceneWiring& w, MenuParts& parts) {
    const UnlockBox built =
        BuildUnlockBox(w, "LOCKEDTOY", "Toy", "Unlock this toy", "Buy it with coins, or watch a short video.",
                       Pictures::Icon(IconId::Gift), static_cast<int>(Reward::ToyUnlock));
    w.ui.LOCKEDTOY = &built.box;
    if (parts.ads) parts.ads->ToyUnlockBox = &built.box;
    parts.shelf.BuyBtnCostTxt_Toy = &built.cost;
}

}  // namespace

// Fills the existing toy selection panel. Besides the asserted parts, the cards use w.tips and
// w.toyCards, so those must be in place as well. The AdmobManager is looked up on the controller's
// own object and may be absent.
void BuildToyMenu(SceneWiring& w) {
    CanvasGroup* menu = w.gc.TOYSELECT.Get();
    ToyShelf* shelf = w.shelf;
    BW_ASSERT(menu && shelf && w.spawner && w.paintScreen,
              "the toy menu opens the painter on the spawn manager's toy: build those and the gallery first");
    MenuParts parts{*shelf, w.gc.GetComponent<AdmobManager>()};
    BuildModes(w, parts, &menu->transform());
    BuildLockedToyBox(w, parts);
}

}  // namespace bw
