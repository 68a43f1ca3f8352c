// The gallery's grid of painted toys, the sell box, and the camera that photographs new toys for it.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "customise/GalleryManager.h"
#include "customise/Screenshot.h"
#include "customise/ToyShelf.h"
#include "customise/UserToyButton.h"
#include "cutting/SpawnManager.h"
#include "interface/UIController.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

using namespace ui_style;

// Builds the gallery in one pass but leaves its cells for later: the GalleryManager receives a
// factory that makes a cell on request. A ToyShelf is shared by the cells, the sell box and the
// game controller, and is created first so that the others can refer to it. The sell button in a
// cell and the confirming button in the box are separate steps, and only the second calls the
// shelf's actual deletion. The spawn manager and main camera must exist before the icon camera is
// built.
constexpr float kGridTop = 150.0f;     // below the gallery's title
constexpr float kGridBottom = 410.0f;  // above the new-toy and round buttons
constexpr float kGridSide = 30.0f;
constexpr int kColumns = 3;
// Three columns need 3 * 300 + 2 * 18 = 936 across, so a wider cell or another column has to be
// checked against the space left between the sides.
constexpr glm::vec2 kCellSize{300.0f, 340.0f};
constexpr glm::vec2 kCellSpacing{18.0f, 18.0f};
constexpr float kSellButton = 92.0f;

Box GridArea() {
    Box box = Box::Fill();
    // For a filling box the size is a change from the parent's. The height shrinks by 560, or 280
    // at each end, and the shift of (410 - 150) / 2 = 130 upwards turns that into 150 at the top
    // and 410 at the bottom.
    box.size = {-2.0f * kGridSide, -kGridTop - kGridBottom};
    box.position = {0.0f, (kGridBottom - kGridTop) / 2.0f};
    return box;
}

// What every gallery cell reaches. The cells are made when the records arrive, after the build, so this
// holds only the scene's own components.
struct CellNeighbours {
    Ref<GameController> gc;
    Ref<SoundManager> snd;
    Ref<UIController> ui;
    Ref<ToyShelf> shelf;
    // A plain pointer that Connect dereferences for every cell, so it has to be set by the time
    // the first cell is made.
    SpawnManager* spawner;
};

void Connect(UserToyButton& cell, const CellNeighbours& n) {
    cell.GC = n.gc;
    cell.Snd = n.snd;
    cell.UI = n.ui;
    cell.Shelf = n.shelf;
    cell.Spwn.Bind(*n.spawner);
}

// One gallery cell: the toy's picture that plays it, its name plate and the sell button.
UserToyButton* MakeCell(Scene& scene, Transform& parent, const CellNeighbours& neighbours) {
    // Cells are made after the build is over, so this makes its own kit from the scene instead of
    // borrowing the build's.
    UiKit kit(scene);
    // Counted before the new card joins the parent, so the first cell of an empty grid is
    // GalleryCell0 and its parts are GalleryCell0Icon, GalleryCell0Sell and so on.
    const std::string name = "GalleryCell" + std::to_string(parent.childCount());
    Image& card = kit.Rounded(&parent, name, Box::At({0.0f, 1.0f}, {0.0f, 0.0f}, kCellSize), kCream, 36, false);
    UserToyButton& cell = *card.gameObject().AddComponent<UserToyButton>();
    Connect(cell, neighbours);
    Button& play = *card.gameObject().AddComponent<Button>();
    cell.MainBtn = &play;
    Transform* root = &card.transform();
    RawImage& icon = *kit.Node(root, name + "Icon", Box::At({0.5f, 1.0f}, {0.0f, -14.0f}, {260.0f, 260.0f}))
                          .gameObject()
                          .AddComponent<RawImage>();
    // The picture, the name plate and the coin effect let touches through to the card, whose
    // button plays the toy. The sell picture keeps its touches, since it is a button itself.
    icon.raycastTarget = false;
    cell.Icon = &icon;
    Image& plate = kit.Rounded(root, name + "NamePlate", Box::Row(0.0f, 14.0f, 60.0f, 16.0f), kLilac, 30, false);
    plate.raycastTarget = false;
    cell.NamePlate = plate.gameObject().AddComponent<CanvasGroup>();
    cell.NameOfToy = &kit.Label(&plate.transform(), name + "Name", Box::Fill(4.0f), "", kSmallSize, kWhite);
    cell.NameOfToy->bold = true;
    Image& trash = kit.Picture(root, name + "Sell", Box::At({1.0f, 1.0f}, {-8.0f, -8.0f}, {kSellButton, kSellButton}),
                               Pictures::Icon(IconId::Trash), kWhite);
    Button& sell = *trash.gameObject().AddComponent<Button>();
    cell.DeleteBtn = &sell;
    cell.DeleteBtnImg = &trash;
    // Both handlers hold a reference to the cell and test it before use, so a click with no cell
    // behind it does nothing.
    Ref<UserToyButton> self = &cell;
    play.onClick.AddListener([self] {
        if (self) self->OnClickUserToy();
    });
    sell.onClick.AddListener([self] {
        if (self) self->DeleteThisToy();
    });
    Image& fx = kit.Picture(root, name + "DeleteFX", Box::At({0.5f, 0.5f}, {0.0f, 20.0f}, {200.0f, 200.0f}),
                            Pictures::Icon(IconId::Coin), kWhite);
    fx.raycastTarget = false;
    fx.gameObject().SetActive(false);
    cell.DeleteFX = &fx.gameObject();
    return &cell;
}

GalleryManager& BuildGrid(SceneWiring& w, CanvasGroup& gallery, ToyShelf& shelf) {
    UiKit& kit = w.kit;
    RectTransform& view = kit.Node(&gallery.transform(), "GalleryView", GridArea());
    view.gameObject().AddComponent<RectMask2D>();
    // Catches drags between the cells.
    kit.Picture(&view, "GalleryViewBack", Box::Fill(), nullptr, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // Starts with no height, as there are no cells yet. It is both the scrolled content and the
    // parent given to the manager for its cells.
    RectTransform& content = kit.Node(&view, "GalleryGrid", Box::Row(1.0f, 0.0f, 0.0f));
    ScrollRect& scroll = *view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.horizontal = false;
    GalleryManager& gallery_ = *gallery.gameObject().AddComponent<GalleryManager>();
    gallery_.Snd = &w.snd;
    gallery_.ViewportParent = &content;
    gallery_.scrollRect = &scroll;
    gallery_.Columns = kColumns;
    gallery_.CellSize = kCellSize;
    gallery_.Spacing = kCellSpacing;
    const CellNeighbours neighbours{&w.gc, &w.snd, &w.ui, &shelf, w.spawner};
    // The scene pointer and the neighbours are captured by value because this function's locals,
    // and the wiring itself, are gone by the time cells are made.
    gallery_.UserToyButtonPrefab = [scene = &kit.scene(), neighbours](Transform& parent) {
        return MakeCell(*scene, parent, neighbours);
    };
    return gallery_;
}

void BuildSellBox(SceneWiring& w, ToyShelf& shelf) {
    UiKit& kit = w.kit;
    CanvasGroup& box = kit.Popup(&w.safeArea, "DELETETOY", {900.0f, 820.0f}, "Sell this toy?");
    w.ui.DELETETOY = &box;
    AddCloseButton(w, box);
    Transform* card = box.transform().Find("Card");
    kit.Label(card, "SellToyText", Box::Row(1.0f, -200.0f, 140.0f, 60.0f),
              "It leaves your gallery for good, and you get", kBodySize, kInkSoft);
    kit.Picture(card, "SellToyCoin", Box::At({0.5f, 0.5f}, {-110.0f, 10.0f}, {110.0f, 110.0f}),
                Pictures::Icon(IconId::Coin), kWhite)
        .raycastTarget = false;
    shelf.SellToyProfitAmountTxt =
        &kit.Label(card, "SellToyProfitAmountTxt", Box::At({0.5f, 0.5f}, {60.0f, 10.0f}, {220.0f, 110.0f}), "0",
                   kTitleSize, kPeach);
    shelf.SellToyProfitAmountTxt->bold = true;
    Ref<CanvasGroup> panel = &box;
    // Closes the box and touches nothing else, so the toy is kept.
    kit.TextButton(card, "KeepToyButton", Box::At({0.5f, 0.0f}, {-200.0f, 60.0f}, {340.0f, 130.0f}), "Keep", kSky,
                   [ui = &w.ui, panel] { ui->CloseNormalPanel(panel.Get()); });
    kit.TextButton(card, "SellToyButton", Box::At({0.5f, 0.0f}, {200.0f, 60.0f}, {340.0f, 130.0f}), "Sell", kPink,
                   [ui = &w.ui, panel, shelf = Ref<ToyShelf>(&shelf)] {
                       // The sale comes before the closing, and the box closes even if the shelf
                       // is gone.
                       if (shelf) shelf->ActualDeleteToyBtnGallery();
                       ui->CloseNormalPanel(panel.Get());
                   });
}

// Sits where the orbit camera first looks at a spawned toy and sees the toy's layer alone, so the picture
// holds the toy and nothing of the table, the knife or the stars.
void BuildIconCamera(SceneWiring& w, GalleryManager& gallery) {
    // All three are needed: the main camera for its field of view, and the spawn manager with its
    // camera transform for the place. If one is missing, no Screenshot component is made.
    Camera* main = w.gc.GameMainCamera.Get();
    SpawnManager* spawner = w.spawner;
    if (!main || !spawner || !spawner->SSCamTransform) {
        log::Error("gallery: build the main camera and the spawn manager before the icon camera");
        return;
    }
    GameObject& object = *w.kit.scene().CreateObject("ScreenshotCamera", spawner->SSCamTransform.Get());
    Camera& camera = *object.AddComponent<Camera>();
    // Copied once, here; a later change to the main camera's field of view does not reach this
    // one.
    camera.fieldOfView = main->fieldOfView;
    camera.clearFlags = CameraClear::SolidColor;
    // A mask holds one bit per layer, so the shift selects a single layer; layer 3, for example,
    // would give 8.
    camera.cullingMask = 1u << kPiecesLayer;
    // Kept off so that it does not draw along with the main camera; the Screenshot component holds
    // it for when a picture is wanted.
    camera.SetEnabled(false);
    Screenshot& shot = *w.gc.gameObject().AddComponent<Screenshot>();
    shot.ScreenshotCam = &camera;
    shot.Snd = &w.snd;
    shot.GalMgr = &gallery;
    if (GameObject* sun = w.kit.scene().Find("Sun", true)) shot.DLight = sun->GetComponent<Light>();
    spawner->SS = &shot;
}

}  // namespace

void BuildGalleryGrid(SceneWiring& w) {
    // Without the panel nothing here is built, and the shelf stays unset in both the wiring and
    // the controller.
    CanvasGroup* panel = w.gc.GALLERY.Get();
    if (!panel) return;
    ToyShelf& shelf = *w.gc.gameObject().AddComponent<ToyShelf>();
    // The grid only stores a reference to the shelf, so the shelf's own fields can be filled
    // afterwards, once the manager they need exists.
    GalleryManager& gallery = BuildGrid(w, *panel, shelf);
    shelf.GC = &w.gc;
    shelf.Snd = &w.snd;
    shelf.GalMgr = &gallery;
    w.gc.Toys.Bind(shelf);
    w.shelf = &shelf;
    BuildSellBox(w, shelf);
    BuildIconCamera(w, gallery);
}

}  // namespace bw
