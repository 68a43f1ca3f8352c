// The bot and the rewards: the selection rows, the hidden star and the star chest.
#include <cmath>
#include <cstdio>

#include "app/Autoplay.h"
#include "core/GameController.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/TableAndLightingThemer.h"
#include "rewards/CollectableStar.h"
#include "rewards/UnlockableObject.h"

namespace bw {
namespace {

constexpr float kChestShowSeconds = 7.5f;  // the chest's whole show, until it has gone
constexpr float kPanelSettleSeconds = 0.6f;

// The unlocked item of a row after the one chosen now, as the rows show it.
std::string NextUnlocked(const std::array<Link<LockableButton>, TableAndLightingThemer::kItems>& row, int chosen) {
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
    if (!knife || !spawner->Star || spawner->Star->Found() || !gc || !gc->GameMainCamera) return std::nullopt;
    const Transform& blade = knife->transform();
    const glm::vec3 across = blade.forward();
    const float spacing = knife->Z_Spacing_VerticalMode;
    if (spacing <= 0.0f) return std::nullopt;
    // In planes from the knife's own: where the star is, and on which side the camera looks from.
    const float star = glm::dot(spawner->Star->transform().position() - blade.position(), across) / spacing;
    const float camera = glm::dot(gc->GameMainCamera->transform().position() - blade.position(), across);
    const float plane = camera > 0.0f ? std::ceil(star) : std::floor(star);
    const int away = camera > 0.0f ? -1 : 1;
    // A star on the toy's far side would have the whole toy fall towards the camera: the bot leaves it.
    if (plane * static_cast<float>(away) > 0.0f) return std::nullopt;
    return StarCut{knife->SelectedPlaneNumber + static_cast<int>(plane), away};
}

Routine AutoplayBot::VisitThemes() {
    std::string found;
    std::vector<std::string> wanted{"ThemesButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    const GameController* gc = GameController::Instance.Get();
    const auto* themer = gc ? gc->scene().FindObjectOfType<TableAndLightingThemer>(true) : nullptr;
    if (found.empty() || !themer || !TapNow(found)) {
        log::Warning("autoplay: the tables, knives and skies could not be opened");
        co_return;
    }
    co_await WaitSeconds(kPanelSettleSeconds);
    const std::string choices[] = {NextUnlocked(themer->PlatformButtons, themer->CurPlatformIden),
                                   NextUnlocked(themer->KnifeButtons, themer->CurKnifeIden),
                                   NextUnlocked(themer->SkyButtons, themer->CurEnvIden)};
    for (const std::string& choice : choices) {
        if (choice.empty() || !TapNow(choice)) continue;
        co_await WaitSeconds(kPanelSettleSeconds);
    }
    std::printf("themes: table %d, knife %d, sky %d\n", themer->CurPlatformIden, themer->CurKnifeIden,
                themer->CurEnvIden);
    std::fflush(stdout);
    TapNow("THEMESCloseButton");
    co_await WaitSeconds(kPanelSettleSeconds);
}

Routine AutoplayBot::ClaimChestIfFull(AutoplayLevelResult& result) {
    if (GameController::CURRENTSTARS < GameController::kMaxStars) co_return;
    std::string found;
    std::vector<std::string> wanted{"StarChestButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    if (found.empty() || !TapNow(found)) co_return;
    wanted = {"ClaimStarChestButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    if (found.empty() || !TapNow(found)) co_return;
    result.claimedChest = true;
    result.stars = GameController::CURRENTSTARS;
    co_await WaitSeconds(kChestShowSeconds);
}

}  // namespace bw
