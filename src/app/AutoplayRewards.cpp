// The bot and the rewards: the selection rows, the hidden star, the star chest and the daily games.
#include <cmath>
#include <cstdio>

#include "app/Autoplay.h"
#include "app/ScriptRunner.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/CardObj.h"
#include "rewards/CollectableStar.h"
#include "rewards/DailyCardGame.h"
#include "rewards/UnlockableObject.h"

namespace bw {
namespace {

constexpr float kChestShowSeconds = 7.5f;  // the chest's whole show, until it has gone
constexpr float kPanelSettleSeconds = 0.6f;
// A sponsor break watched to its end, and the game it pays for played out.
constexpr float kDailyGameSeconds = 20.0f;
constexpr float kCardsPaidSeconds = 6.0f;  // the chosen card's flight, its coins, the panel closing

// The gallery offers the game today.
bool Offered(const Ref<CanvasGroup>& button) {
    // Full opacity is required besides interactable, so a button still fading in does not count.
    // The state check rules out a button left active outside the gallery.
    return button && button->interactable && button->alpha() >= 1.0f && GameController::gameState == GameState::MENU;
}

// The unlocked item of a row after the one chosen now, as the rows show it.
std::string NextUnlocked(const std::array<Link<LockableButton>, TableAndLightingThemer::kItems>& row, int chosen) {
    // Starting at 1 and stopping before kItems leaves out the chosen item itself. In a row of six
    // with item 4 chosen, the order is 5, 0, 1, 2, 3. An empty link or an item of another type
    // fails the cast and is passed over; with nothing else unlocked the result is an empty name.
    for (int step = 1; step < TableAndLightingThemer::kItems; ++step) {
        const auto* item = dynamic_cast<const UnlockableObject*>(
            row[static_cast<size_t>((chosen + step) % TableAndLightingThemer::kItems)].Get());
        if (item && item->IsUnlocked) return item->gameObject().name;
    }
    return {};
}

}  // namespace

std::optional<AutoplayBot::StarCut> AutoplayBot::StarPlane() {
    const SpawnManager* spawner = SpawnManager::Instance.Get();
    const KnifeControl* knife = spawner != nullptr ? spawner->Knife.Get() : nullptr;
    const GameController* gc = GameController::Instance.Get();
    // The knife is tested first because it is null whenever the spawner is, so the spawner can be
    // used in the rest of the condition.
    if (!knife || !spawner->Star || spawner->Star->Found() || !gc || !gc->GameMainCamera) return std::nullopt;
    const Transform& blade = knife->transform();
    const glm::vec3 across = blade.forward();
    const float spacing = knife->Z_Spacing_VerticalMode;
    if (spacing <= 0.0f) return std::nullopt;
    // In planes from the knife's own: where the star is, and on which side the camera looks from.
    const float star = glm::dot(spawner->Star->transform().position() - blade.position(), across) / spacing;
    const float camera = glm::dot(gc->GameMainCamera->transform().position() - blade.position(), across);
    // Rounds towards the camera, so that the cut passes the star on the side the camera sees. A
    // star 2.3 planes ahead gives 3 with the camera ahead of the blade and 2 with it behind.
    const float plane = camera > 0.0f ? std::ceil(star) : std::floor(star);
    const int away = camera > 0.0f ? -1 : 1;
    // A star on the toy's far side would have the whole toy fall towards the camera: the bot leaves it.
    if (plane * static_cast<float>(away) > 0.0f) return std::nullopt;
    // Turns the distance from the blade into a plane number. This holds while the blade stands at
    // its SelectedPlaneNumber, so call it with the knife at rest, not gliding between planes.
    return StarCut{knife->SelectedPlaneNumber + static_cast<int>(plane), away};
}

Routine AutoplayBot::VisitThemes() {
    std::string found;
    std::vector<std::string> wanted{"ThemesButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    const GameController* gc = GameController::Instance.Get();
    const auto* themer = gc ? gc->scene().FindObjectOfType<TableAndLightingThemer>(true) : nullptr;
    // The tap comes last in the condition, so the panel is not opened when the themer that the
    // rest of the routine reads is absent.
    if (found.empty() || !themer || !TapNow(found)) {
        log::Warning("autoplay: the tables, knives and skies could not be opened");
        co_return;
    }
    co_await WaitSeconds(kPanelSettleSeconds);
    // All three names are chosen before the first tap. An empty one means that the row has nothing
    // else unlocked, and its present choice stays.
    const std::string choices[] = {NextUnlocked(themer->PlatformButtons, themer->CurPlatformIden),
                                   NextUnlocked(themer->KnifeButtons, themer->CurKnifeIden),
                                   NextUnlocked(themer->SkyButtons, themer->CurEnvIden)};
    for (const std::string& choice : choices) {
        if (choice.empty() || !TapNow(choice)) continue;
        co_await WaitSeconds(kPanelSettleSeconds);
    }
    // Read from the themer after the taps, so the line shows what took effect rather than what was
    // asked for.
    std::printf("themes: table %d, knife %d, sky %d\n", themer->CurPlatformIden, themer->CurKnifeIden,
                themer->CurEnvIden);
    std::fflush(stdout);
    TapNow("THEMESCloseButton");
    co_await WaitSeconds(kPanelSettleSeconds);
}

Routine AutoplayBot::PlayDailyGames() {
    co_await SpinTheWheel();
    co_await PlayTheCards();
}

Routine AutoplayBot::SpinTheWheel() {
    const GameController* gc = GameController::Instance.Get();
    if (!gc || !Offered(gc->SpinWheelButton) || !TapNow("SpinWheelButton")) co_return;
    co_await WaitSeconds(kPanelSettleSeconds);
    // Read before the turn, so the line printed at the end can show the coins before and after.
    const int coins = GameController::COINS;
    if (!TapNow("TurnWheelButton")) co_return;
    std::string found;
    std::vector<std::string> wanted{"FORTUNEWHEELCloseButton"};
    // The pause comes before the wait because a close button still tappable right after the turn
    // would end the wait at once.
    co_await WaitSeconds(1.0f);
    co_await WaitForTappable(wanted, kDailyGameSeconds, found);
    std::printf("daily wheel: %s, coins %d -> %d\n",
                GameController::StatData_Current->DAILY_SPIN_WHEEL_DONE ? "spun" : "not spun", coins,
                GameController::COINS);
    std::fflush(stdout);
    if (!found.empty()) TapNow(found);
    co_await WaitSeconds(kPanelSettleSeconds);
}

Routine AutoplayBot::PlayTheCards() {
    const GameController* gc = GameController::Instance.Get();
    const auto* game = gc ? gc->scene().FindObjectOfType<DailyCardGame>(true) : nullptr;
    if (!game || !Offered(gc->PlayCardsButton) || !TapNow("PlayCardsButton")) co_return;
    co_await WaitSeconds(kPanelSettleSeconds);
    const int coins = GameController::COINS;
    if (!TapNow("ShuffleCardsButton")) co_return;
    // The deadline is fixed in game time when the lambda is made. The wait ends on either
    // condition, so the text is tested again below to tell readiness from a timeout.
    auto pickable = [game, deadline = Time::time + kDailyGameSeconds] {
        return game->SelectCardText->activeSelf() || Time::time > deadline;
    };
    WaitUntil pickableWait{pickable};
    co_await pickableWait;
    if (!game->SelectCardText->activeSelf()) {
        log::Warning("autoplay: the cards never became ready to pick");
        // Closes the panel before giving up, so that it does not stay open over the gallery for
        // the levels that follow.
        TapNow("DAILYCARDSPANELCloseButton");
        co_return;
    }
    // A finger on a card, where it is drawn.
    const CardObj& card = *game->Cards[static_cast<size_t>(Random::Range(0, DailyCardGame::kCards))];
    // Projected through the card game's own camera, so the finger's pixels match where that camera
    // shows the card.
    const glm::vec3 screen = game->Cam->WorldToScreenPoint(card.CardTransform->position());
    host_->PointerDown({screen.x, screen.y});
    co_await NextFrame();
    host_->PointerUp({screen.x, screen.y});
    co_await WaitSeconds(kCardsPaidSeconds);
    std::printf("daily cards: picked %d, coins %d -> %d\n", game->AmountToReward, coins, GameController::COINS);
    std::fflush(stdout);
}

Routine AutoplayBot::ClaimChestIfFull(AutoplayLevelResult& result) {
    // Below the full count the result is left untouched, so the caller can run this after any
    // level.
    if (GameController::CURRENTSTARS < GameController::kMaxStars) co_return;
    std::string found;
    std::vector<std::string> wanted{"StarChestButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    if (found.empty() || !TapNow(found)) co_return;
    wanted = {"ClaimStarChestButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    if (found.empty() || !TapNow(found)) co_return;
    result.claimedChest = true;
    // Taken again after the claim tap, so the result holds the count as the claim left it. The
    // wait that follows keeps the bot from tapping on while the chest's show runs.
    result.stars = GameController::CURRENTSTARS;
    co_await WaitSeconds(kChestShowSeconds);
}

}  // namespace bw
