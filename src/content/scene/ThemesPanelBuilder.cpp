// The selection of tables, knives and skies: three rows of buttons with their rings and padlocks, opened
// from the gallery and the settings, and the three boxes a locked item opens.
#include <array>

#include "content/models/ToyCatalogue.h"
#include "content/pictures/Pictures.h"
#include "content/scene/SceneLayers.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/ToyCardHandOver.h"
#include "content/scene/UiStyle.h"
#include "content/world/WorldLooks.h"
#include "core/GameController.h"
#include "customise/ThemePictures.h"
#include "interface/UIController.h"
#include "platform/core/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/AdmobManager.h"
#include "rewards/UnlockableObject.h"

namespace bw {
namespace {

using namespace ui_style;
using Kind = UnlockableObject::UnlockableObjectType;
using Reward = AdmobManager::TypeOfRewardAd;

constexpr int kItems = TableAndLightingThemer::kItems;
// The cell positions centre a row with a fixed 1.5, half of 4 - 1, so another column count needs
// that number changed too.
constexpr int kColumns = 4;
constexpr float kButton = 176.0f;
constexpr float kGap = 22.0f;
constexpr float kRowsTop = 170.0f;        // below the title
constexpr float kSectionHeight = 440.0f;  // a heading and two rows of buttons
// Prices by identifier: the first three of every kind are free.
constexpr std::array<int, kItems> kCosts{0, 0, 0, 250, 350, 450, 600, 800};

// What differs between the three kinds. The last two fields are pointers to members of the themer,
// so the same building code can fill the button and ring arrays of whichever kind it is given.
struct Row {
    Kind kind;
    const char* name;  // of the buttons: "<name>Button<identifier>"
    const char* heading;
    std::array<Link<LockableButton>, kItems> TableAndLightingThemer::*buttons;
    std::array<Ref<Image>, kItems> TableAndLightingThemer::*rings;
};

// The order sets the rows from top to bottom, and BuildLockedBoxes picks its kinds by index: 0
// tables, 1 knives, 2 skies.
constexpr Row kRows[] = {
    {Kind::Platform, "Table", "Tables", &TableAndLightingThemer::PlatformButtons,
     &TableAndLightingThemer::SelectionRings},
    {Kind::Knife, "Knife", "Knives", &TableAndLightingThemer::KnifeButtons,
     &TableAndLightingThemer::SelectionRingsKnife},
    {Kind::Environment, "Sky", "Skies", &TableAndLightingThemer::SkyButtons,
     &TableAndLightingThemer::SelectionRingsSky},
};

// A copy of a painted card, so that a photograph of the model can later replace its pixels.
TexturePtr CopyOf(const TexturePtr& card) {
    auto copy = std::make_shared<Texture>(*card);
    copy->MarkChanged();
    return copy;
}

// Covers the whole texture and must not be given null. The name and size are read before the move,
// which empties the pointer. The sprite shares the texture, so pixels replaced later show in each
// sprite made from it.
SpritePtr SpriteOf(TexturePtr texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite->texture = std::move(texture);
    return sprite;
}

// One texture per item, at the index of its identifier. Buttons, gifts and the picture studio
// share these pointers, so new pixels in a texture reach all its users without rewiring.
struct ItemPictures {
    std::vector<TexturePtr> tables, knives, skies;

    const std::vector<TexturePtr>& Of(Kind kind) const {
        // Whatever is neither a table nor a knife gets the sky pictures, so a new kind needs its
        // own case here.
        return kind == Kind::Platform ? tables : (kind == Kind::Knife ? knives : skies);
    }
};

ItemPictures MakePictures() {
    ItemPictures pictures;
    for (int i = 0; i < kItems; ++i) {
        pictures.tables.push_back(CopyOf(Pictures::PlatformCard(i)));
        pictures.knives.push_back(CopyOf(Pictures::KnifeCard(i)->texture));
        // Skies are not handed to the studio, so they are made directly at the cell size instead
        // of being copied from a card.
        pictures.skies.push_back(SkyPicture(i, ThemePictures::kCellPixels));
    }
    return pictures;
}

// The gifts show the same pictures as the buttons; the toys show their cards, as they arrive.
void GiveGiftPictures(GameController& gc, ToyCardHandOver& cards, const ItemPictures& pictures) {
    // Knives and toys are appended while tables and skies are assigned, so a second call would
    // double the first two lists. It is meant to run once, on empty lists.
    for (const TexturePtr& knife : pictures.knives) gc.Knives.push_back(SpriteOf(knife));
    gc.Platforms = pictures.tables;
    gc.Environments = pictures.skies;
    // The order must follow the numbering of GameModes, because the loop index is cast to a mode
    // to fetch the card.
    std::vector<SpritePtr>* toys[kGameModeCount] = {&gc.SoapToys, &gc.KSToys, &gc.SlimeToys, &gc.GCToys,
                                                    &gc.PlasticToys};
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        for (int id = 0; id < kToysPerMode; ++id) toys[mode]->push_back(cards.Card(static_cast<GameModes>(mode), id));
    }
}

// Builds one cell: the ring at the back, the card with its picture over it, and the lock over
// both. The item and its click handler sit on the card, and the ring is handed to the themer under
// the same identifier.
UnlockableObject& BuildItemButton(SceneWiring& w, Transform* section, const Row& row, int id,
                                  const TexturePtr& picture) {
    UiKit& kit = w.kit;
    // Columns lie 198 apart around the centre. Identifier 5 is column 1 of the second line: x = (1
    // - 1.5) * 198 = -99 and y = -90 - 198 = -288.
    const glm::vec2 at{(static_cast<float>(id % kColumns) - 1.5f) * (kButton + kGap),
                       -90.0f - static_cast<float>(id / kColumns) * (kButton + kGap)};
    RectTransform& cell = kit.Node(section, std::string(row.name) + "Cell" + std::to_string(id),
                                   Box::At({0.5f, 1.0f}, at, glm::vec2(kButton)));
    // The negative margin lets the ring stick out 10 beyond the card on each side. It is created
    // before the card so that it lies behind it, and it starts switched off.
    Image& ring = kit.Rounded(&cell, "Ring", Box::Fill(-10.0f), kPink, kButtonRadius + 8, false);
    ring.raycastTarget = false;
    ring.SetEnabled(false);
    Image& card = kit.Rounded(&cell, std::string(row.name) + "Button" + std::to_string(id), Box::Fill(), kCream,
                              kButtonRadius, true);
    const SpritePtr sprite = SpriteOf(picture);
    kit.Picture(&card.transform(), "Picture", Box::Fill(10.0f), sprite, kWhite).raycastTarget = false;
    // The padlock and the price are children of this veil, so they appear and vanish with it.
    Image& lock = kit.Rounded(&card.transform(), "Lock", Box::Fill(), glm::vec4(kInk.r, kInk.g, kInk.b, 0.5f),
                              kButtonRadius, false);
    lock.raycastTarget = false;
    kit.Picture(&lock.transform(), "LockIcon", Box::At({0.5f, 0.5f}, {0.0f, 22.0f}, {80.0f, 80.0f}),
                Pictures::Icon(IconId::Lock), kWhite)
        .raycastTarget = false;
    Text& price = kit.Label(&lock.transform(), "Price", Box::Row(0.0f, 10.0f, 50.0f, 6.0f),
                            std::to_string(kCosts[static_cast<size_t>(id)]), kSmallSize, kLemon);
    price.bold = true;

    UnlockableObject& item = *card.gameObject().AddComponent<UnlockableObject>();
    item.ThisUnlockable = row.kind;
    item.Identifier = id;
    item.Cost = kCosts[static_cast<size_t>(id)];
    item.LockButtonCG = lock.gameObject().AddComponent<CanvasGroup>();
    // The price label keeps its own raycast setting, so the whole group is made to let taps
    // through. The card's button below must receive them for a locked item to react.
    item.LockButtonCG->blocksRaycasts = false;
    item.GC = &w.gc;
    item.Snd = &w.snd;
    item.UI = &w.ui;
    item.Ads = w.gc.GetComponent<AdmobManager>();
    item.Themer = w.themer;
    item.Picture = sprite;
    // Comes after the kind, identifier, cost and references are filled in, so that the item starts
    // from complete data.
    item.InitializeUnlockable(false);
    // The handler holds its own reference and tests it before the call, so a click with the item
    // gone does nothing.
    Ref<UnlockableObject> self = &item;
    card.gameObject().AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->OnClickButton();
    });
    (w.themer->*row.rings)[static_cast<size_t>(id)] = &ring;
    return item;
}

CanvasGroup& BuildThemesPopup(SceneWiring& w, const ItemPictures& pictures) {
    UiKit& kit = w.kit;
    // The height is 170 + 3 * 440 + 40 = 1530. The 3 stands for the entries of kRows and must
    // change with them.
    CanvasGroup& popup =
        kit.Popup(&w.safeArea, "THEMES", {980.0f, kRowsTop + 3.0f * kSectionHeight + 40.0f}, "Tables, knives & skies");
    AddCloseButton(w, popup);
    // The rows hang from the child named "Card", so this depends on the name that the kit gives
    // it.
    Transform* card = popup.transform().Find("Card");
    for (size_t r = 0; r < std::size(kRows); ++r) {
        const Row& row = kRows[r];
        // The section tops come out at -170, -610 and -1050.
        RectTransform& section =
            kit.Node(card, std::string(row.heading) + "Row",
                     Box::Row(1.0f, -kRowsTop - kSectionHeight * static_cast<float>(r), kSectionHeight, 30.0f));
        Text& heading = kit.Label(&section, std::string(row.heading) + "Heading", Box::Row(1.0f, -10.0f, 70.0f, 20.0f),
                                  row.heading, kBodySize, kInk);
        heading.bold = true;
        heading.alignment = TextAnchor::MiddleLeft;
        for (int id = 0; id < kItems; ++id) {
            const TexturePtr& picture = pictures.Of(row.kind)[static_cast<size_t>(id)];
            (w.themer->*row.buttons)[static_cast<size_t>(id)].Bind(BuildItemButton(w, &section, row, id, picture));
        }
    }
    return popup;
}

// Each button shows its own picture in its kind's box.
void ShowInBox(const TableAndLightingThemer& themer, const Row& row, Image& picture) {
    // Reads the links that BuildThemesPopup bound, so it has to run after it; earlier, the links
    // would be empty and skipped without a word. The cast also passes over a button that is not an
    // UnlockableObject.
    for (const Link<LockableButton>& button : themer.*row.buttons) {
        if (auto* item = dynamic_cast<UnlockableObject*>(button.Get())) item->BoxPicture = &picture;
    }
}

// Builds one box per kind and shares it out: the interface and the advertising manager get the
// same box, the game controller its cost text, and the kind's items its picture.
void BuildLockedBoxes(SceneWiring& w) {
    AdmobManager* ads = w.gc.GetComponent<AdmobManager>();
    BW_ASSERT(ads != nullptr, "the locked items' boxes grant through the advertising manager: build it first");
    const UnlockBox knife = BuildUnlockBox(w, "LOCKEDKNIFE", "Knife", "Unlock this knife", "A new blade for your cuts!",
                                           Pictures::Icon(IconId::Knife), static_cast<int>(Reward::KniveUnlock));
    w.ui.LOCKEDKNIFE = ads->KnifeUnlockBox = &knife.box;
    w.gc.BuyBtnCostTxt_Knife = &knife.cost;
    // The index must match the kind's place in kRows, here and in the two calls below; otherwise
    // items would put their pictures in another kind's box.
    ShowInBox(*w.themer, kRows[1], knife.picture);
    const UnlockBox table =
        BuildUnlockBox(w, "LOCKEDPLATFORM", "Table", "Unlock this table", "A new table for your toys to stand on!",
                       Pictures::Icon(IconId::Table), static_cast<int>(Reward::PlatformUnlock));
    w.ui.LOCKEDPLATFORM = ads->PlatformUnlockBox = &table.box;
    w.gc.BuyBtnCostTxt_Platform = &table.cost;
    ShowInBox(*w.themer, kRows[0], table.picture);
    const UnlockBox sky = BuildUnlockBox(w, "LOCKEDENV", "Sky", "Unlock this sky", "A new sky around your table!",
                                         Pictures::Icon(IconId::Sky), static_cast<int>(Reward::SkyUnlock));
    w.ui.LOCKEDENV = ads->EnvUnlockBox = &sky.box;
    w.gc.BuyBtnCostTxt_Env = &sky.cost;
    ShowInBox(*w.themer, kRows[2], sky.picture);
}

// Receives the very textures that the buttons and gifts already show, not fresh copies, so a
// photograph written into them appears there too.
ThemePictures& BuildPictureStudio(SceneWiring& w, const ItemPictures& pictures) {
    ThemePictures& studio = *w.gc.gameObject().AddComponent<ThemePictures>();
    studio.Themer = w.themer;
    studio.StudioLayer = kStudioLayer;
    studio.KnifePictures = pictures.knives;
    studio.TablePictures = pictures.tables;
    return studio;
}

}  // namespace

// The order matters: the pictures come first because everything else shares them, and the popup
// precedes the locked boxes because those look for its bound buttons. The card hand-over is used
// unchecked, so w.toyCards must be set as well.
void BuildThemesPanel(SceneWiring& w) {
    BW_ASSERT(w.themer != nullptr && w.settings != nullptr,
              "the selection rows choose through the themer and open from the settings: build them first");
    const ItemPictures pictures = MakePictures();
    GiveGiftPictures(w.gc, *w.toyCards, pictures);
    CanvasGroup& popup = BuildThemesPopup(w, pictures);
    BuildLockedBoxes(w);
    ThemePictures& studio = BuildPictureStudio(w, pictures);
    Ref<CanvasGroup> panel = &popup;
    Ref<ThemePictures> photographer = &studio;
    // Both buttons keep a copy of this handler after the function has returned, so it captures
    // references and a pointer instead of the locals. The photographs are asked for before the
    // panel opens, at each opening; without the studio the panel still opens.
    auto open = [ui = &w.ui, panel, photographer] {
        if (photographer) photographer->TakePictures();
        ui->OpenNormalPanel(panel.Get());
    };
    w.kit.IconButton(&w.gc.GALLERY->transform(), "ThemesButton",
                     Box::At({0.0f, 1.0f}, {24.0f, -24.0f}, {120.0f, 120.0f}), Pictures::Icon(IconId::Knife), kMint,
                     open);
    // Above the settings' rate, contact and privacy pills.
    Transform* card = w.settings->transform().Find("Card");
    // Found by the name "Card" again, this time in the settings popup, which must therefore
    // already be built.
    w.kit.TextButton(card, "SettingsThemesButton", Box::Row(0.0f, 180.0f, 120.0f, 80.0f), "Tables, knives & skies",
                     kMint, open);
}

}  // namespace bw
