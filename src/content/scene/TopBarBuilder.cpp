// The always-visible bar: coins, level with its experience bar, stars, and the player's name.
#include "content/pictures/Pictures.h"
#include "content/scene/SceneWiring.h"
#include "content/scene/UiStyle.h"
#include "core/GameController.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bw {

using namespace ui_style;

// Builds the bar under the safe area and hands its changing parts to the GameController as
// pointers. Nothing is returned, so a new widget that has to change later must be stored there
// too. The texts start at fixed values such as "1" and "0/9", and no saved progress is read here.
void BuildTopBar(SceneWiring& w) {
    UiKit& kit = w.kit;
    GameController& gc = w.gc;
    RectTransform& bar = kit.Node(&w.safeArea, "TopBar", Box::Row(1.0f, -20.0f, 200.0f, 32.0f));
    w.ui.TopBar = &bar;

    // The corner value 55 is half the height of 110, which rounds the ends fully, so change the
    // two together.
    Image& coins =
        kit.Rounded(&bar, "CoinsPill", Box::At({0.0f, 1.0f}, {0.0f, -10.0f}, {300.0f, 110.0f}), kPanel, 55, true);
    // The pill is display only, so it stays out of raycasts and does not catch taps meant for
    // something behind it.
    coins.raycastTarget = false;
    // The controller receives the icon's RectTransform rather than its Image, which gives it the
    // coin's place and size on screen.
    gc.coinImage = kit.Picture(&coins.transform(), "CoinIcon", Box::At({0.0f, 0.5f}, {8.0f, 0.0f}, {96.0f, 96.0f}),
                               Pictures::Icon(IconId::Coin), kWhite)
                       .rectTransform();
    Text& coinsText = kit.Label(&coins.transform(), "CoinsText", Box::At({1.0f, 0.5f}, {-24.0f, 0.0f}, {180.0f, 90.0f}),
                                "0", kHeadingSize, kInk);
    coinsText.alignment = TextAnchor::MiddleRight;
    coinsText.bold = true;
    gc.coinsText = &coinsText;

    // The level sits in a badge between the two pills, its experience bar just below it.
    Image& badge = kit.Picture(&bar, "LevelBadge", Box::At({0.5f, 1.0f}, {0.0f, 0.0f}, {136.0f, 136.0f}),
                               Pictures::Circle(), kLilac);
    badge.raycastTarget = false;
    Text& levelText = kit.Label(&badge.transform(), "LevelText", Box::Fill(10.0f), "1", kTitleSize, kWhite);
    levelText.bold = true;
    gc.levelText = &levelText;
    // The badge takes the top 136 units, so a bar at -146 leaves a gap of 10. The bar is 22 high
    // and ends at -168, 4 above the experience text at -172.
    gc.ExpLevelFillerBar =
        &kit.FillBar(&bar, "ExpBar", Box::At({0.5f, 1.0f}, {0.0f, -146.0f}, {250.0f, 22.0f}), kLilac);
    gc.expText =
        &kit.Label(&bar, "ExpText", Box::At({0.5f, 1.0f}, {0.0f, -172.0f}, {300.0f, 36.0f}), "EXP 0", 26, kInkSoft);
    Text& name =
        kit.Label(&bar, "NameTxt", Box::At({0.0f, 1.0f}, {12.0f, -120.0f}, {300.0f, 44.0f}), "", kSmallSize, kInk);
    name.alignment = TextAnchor::MiddleLeft;
    name.bold = true;
    gc.NameTxt = &name;

    Image& stars =
        kit.Rounded(&bar, "StarsPill", Box::At({1.0f, 1.0f}, {0.0f, -10.0f}, {300.0f, 110.0f}), kPanel, 55, true);
    stars.raycastTarget = false;
    // The negative inset makes the glow reach 12 units beyond the pill on each side, so it shows
    // as a rim.
    GameObject& glow = kit.Picture(&stars.transform(), "AllStarsCollectedGlowBox", Box::Fill(-12.0f), Pictures::Pill(),
                                   glm::vec4(kLemon.r, kLemon.g, kLemon.b, 0.6f))
                           .gameObject();
    // The glow starts hidden, and the controller keeps the GameObject itself so that it can be
    // switched on.
    glow.SetActive(false);
    gc.AllStarsCollectedGlowBox = &glow;
    gc.starImage = kit.Picture(&stars.transform(), "StarIcon", Box::At({0.0f, 0.5f}, {8.0f, 0.0f}, {96.0f, 96.0f}),
                               Pictures::Icon(IconId::Star), kWhite)
                       .rectTransform();
    // The count is raised 8 above the middle to make room for the star bar along the pill's lower
    // edge.
    Text& starsText = kit.Label(&stars.transform(), "StarsCollectedTxt",
                                Box::At({1.0f, 0.5f}, {-24.0f, 8.0f}, {170.0f, 70.0f}), "0/9", kBodySize, kInk);
    starsText.alignment = TextAnchor::MiddleRight;
    starsText.bold = true;
    gc.StarsCollectedTxt = &starsText;
    gc.StarCollectionFillerBar =
        &kit.FillBar(&stars.transform(), "StarBar", Box::At({1.0f, 0.0f}, {-24.0f, 14.0f}, {170.0f, 16.0f}), kLemon);
}

}  // namespace bw
