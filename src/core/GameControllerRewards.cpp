// Random awards, the present and the flights of coins and stars.

#include "core/GameController.h"
#include "core/GameModes.h"
#include "core/PlatformData.h"
#include "core/StringConstants.h"
#include "core/TimeDifference.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace bw {
namespace {

// Coin amounts handed on when there is nothing left to unlock: nothing at all, no toy, or no item
// of the kind that was drawn.
constexpr int kNothingLeftCoins = 500;
constexpr int kNoToyLeftCoins = 500;
constexpr int kNoItemLeftCoins = 200;
// Toys are number 0 as an award category but 3 as a gift type. Knives, platforms and environments
// are categories 1 to 3 and gift types 0 to 2, so the two numberings must not be mixed.
constexpr int kToyCategory = 0;
constexpr int kCategories = 4;
constexpr int kToyGift = 3;
constexpr float kHidePresentSeconds = 0.7f;
constexpr float kCoinsAfterOpeningSeconds = 1.5f;

template <size_t N>
std::vector<int> LockedOf(const std::array<bool, N>& flags) {
    // Collects the indices of the false flags in ascending order: {true, false, false} gives {1,
    // 2}. The result is empty once everything is unlocked.
    std::vector<int> locked;
    for (size_t i = 0; i < N; ++i) {
        if (!flags[i]) locked.push_back(static_cast<int>(i));
    }
    return locked;
}

// Each entry gets a random key from a generator of this award's own; the entry with the lowest key wins,
// which is a uniform pick.
int PickOne(const std::vector<int>& entries) {
    std::vector<uint32_t> keys;
    // The lowest bit is forced on because the shifts and xors below turn a state of 0 into 0
    // again, which would give every entry the same key.
    uint32_t state = static_cast<uint32_t>(Random::Range(0, 1 << 30)) | 1u;
    for (size_t i = 0; i < entries.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        keys.push_back(state);
    }
    size_t best = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] < keys[best]) best = i;
    }
    // Needs at least one entry. ToyReward draws only from kinds with a locked toy, and OtherReward
    // returns early on an empty list.
    return entries[best];
}

}  // namespace

// Lists the toy kinds that still have a locked toy. Before the unlock record is loaded the list is
// empty, the same answer as when every toy is unlocked.
std::vector<int> GameController::OpenToyKinds() const {
    std::vector<int> open;
    if (!UnlocksData_Current) return open;
    for (int kind = 0; kind < kGameModeCount; ++kind) {
        if (!LockedOf(*UnlocksData_Current->ToyUnlocks(kind)).empty()) open.push_back(kind);
    }
    return open;
}

std::vector<int> GameController::AvailableCategories() const {
    std::vector<int> available;
    if (!OpenToyKinds().empty()) available.push_back(kToyCategory);
    // Without a theme record the three item categories are left out, so only toys can be offered.
    if (const PlatformData* record = Themer->Record()) {
        if (!LockedOf(record->Knife_Is_Unlocked).empty()) available.push_back(1);
        if (!LockedOf(record->Platform_Is_Unlocked).empty()) available.push_back(2);
        if (!LockedOf(record->Env_Is_Unlocked).empty()) available.push_back(3);
    }
    return available;
}

// The star chest ignores awardGiftCategory and draws from the categories that still have something
// locked. Any other source keeps the category it passed, even if that one is used up; ToyReward
// and OtherReward then deal with the empty case.
void GameController::RandomAward(int awardGiftCategory, RandomRewardFrom AwardedFrom) {
    const std::vector<int> available = AvailableCategories();
    const bool fromChest = AwardedFrom == RandomRewardFrom::StarChest;
    if (available.empty()) {
        if (fromChest) {
            StarMgr->SetGiftFrameCoinAward(kNothingLeftCoins);
        } else {
            StartRoutine(FortuneWheel->ShowAlreadyUnlockedBox(kNothingLeftCoins, StringConstants::EverythingString));
        }
        return;
    }
    int category = awardGiftCategory;
    if (fromChest) category = available[static_cast<size_t>(Random::Range(0, static_cast<int>(available.size())))];
    if (category == kToyCategory) {
        ToyReward(AwardedFrom);
    } else if (category > kToyCategory && category < kCategories) {
        // Shifts the category to the row number in OtherReward's table: category 2 becomes row 1,
        // the platforms.
        OtherReward(category - 1, AwardedFrom);
    } else {
        log::Warning("Random award: no award category " + std::to_string(category) + "; nothing awarded");
    }
}

void GameController::ToyReward(RandomRewardFrom AwardedFrom) {
    const std::vector<int> open = OpenToyKinds();
    // The chest does not get here, because the toy category is drawn for it only while a kind is
    // open. The wheel can, as its category is fixed beforehand.
    if (open.empty()) {
        StartRoutine(FortuneWheel->ShowAlreadyUnlockedBox(kNoToyLeftCoins, StringConstants::AllToyString));
        return;
    }
    // Reseeds the shared generator from the clock; both the kind below and the starting state in
    // PickOne are drawn from it.
    Random::InitState(static_cast<uint32_t>(TimeDifference::CurrentMillisecond()));
    const int kind = open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
    const int identifier = PickOne(LockedOf(*UnlocksData_Current->ToyUnlocks(kind)));
    // Unlocks and saves before the gift is shown, so the toy is kept even if the game ends during
    // the presentation.
    UnlockToy(kind, identifier);
    // Indexed by toy kind, so the order must follow the GameModes numbers: soap, kinetic sand,
    // slime, glass ceramic, plastic.
    const std::vector<SpritePtr>* sets[kGameModeCount] = {&SoapToys, &KSToys, &SlimeToys, &GCToys, &PlasticToys};
    ToyPictures->WaitForToyCards();
    ShowGift(AwardedFrom, {.sprites = sets[kind]}, identifier, kToyGift);
}

void GameController::OtherReward(int RewardTypeIden, RandomRewardFrom AwardedFrom) {
    const PlatformData* record = Themer->Record();
    struct Kind {
        GiftPictures pictures;
        const char* name;
        const std::array<bool, PlatformData::kItemsPerKind>* flags;
        void (Themes::*unlock)(int);
    };
    // The row order is the meaning of RewardTypeIden. RandomAward lets through only categories 1
    // to 3, which gives rows 0 to 2; a new kind needs a row here, a higher kCategories and a check
    // in AvailableCategories.
    const Kind kinds[] = {
        {{.sprites = &Knives},
         StringConstants::KnivesString,
         record ? &record->Knife_Is_Unlocked : nullptr,
         &Themes::UnlockKnife},
        {{.textures = &Platforms},
         StringConstants::PlatformsString,
         record ? &record->Platform_Is_Unlocked : nullptr,
         &Themes::UnlockPlatform},
        {{.textures = &Environments},
         StringConstants::EnvironmentsString,
         record ? &record->Env_Is_Unlocked : nullptr,
         &Themes::UnlockEnvironment},
    };
    const Kind& kind = kinds[RewardTypeIden];
    // A missing record leaves the flags null and is handled like a kind with nothing locked.
    const std::vector<int> locked = kind.flags ? LockedOf(*kind.flags) : std::vector<int>{};
    if (locked.empty()) {
        if (AwardedFrom == RandomRewardFrom::FortuneWheel) {
            StartRoutine(FortuneWheel->ShowAlreadyUnlockedBox(kNoItemLeftCoins, kind.name));
        }
        return;
    }
    const int identifier = PickOne(locked);
    ShowGift(AwardedFrom, kind.pictures, identifier, RewardTypeIden);
    (Themer.Get()->*kind.unlock)(identifier);
}

void GameController::ShowGift(RandomRewardFrom AwardedFrom, GiftPictures pictures, int identifier, int giftType) {
    if (AwardedFrom == RandomRewardFrom::StarChest) {
        StarMgr->SetGiftFrameForAward(pictures, identifier, giftType);
    } else {
        FortuneWheel->SetGiftBoxForAward(pictures, identifier, giftType);
    }
}

void GameController::ShowPresentStuff_FW(int type, TexturePtr tex, bool IsCoins) {
    if (!presentContainerPrefab) {
        log::Error("Present: the scene gave no present template; nothing shown");
        return;
    }
    // Only one present is kept: the previous container goes before the new one is made, even if
    // HidePresent is still waiting to remove it.
    if (GameObject* shown = lastPresentStuff.Get()) scene().Destroy(shown);
    GameObject& container = presentContainerPrefab();
    lastPresentStuff = &container;
    // Cleared first, so that the previous present's animator cannot be taken for this one's if the
    // new container has none.
    lastPresentAnimator.Reset();
    lastPresentAnimator.BindFound(container.GetComponentInChildren<PresentBox>(true));
    if (!lastPresentAnimator) {
        log::Error("Present: the template has no present animator");
        return;
    }
    if (IsCoins) {
        // Holds a Ref and tests it when the present opens, since the controller may be gone by
        // then.
        lastPresentAnimator->AddOpeningHandler([self = Ref<GameController>(this)] {
            if (self) self->PlayControlledCoins();
        });
    }
    lastPresentAnimator->SetGift(type, std::move(tex), IsCoins);
}

void GameController::HidePresentStuff() {
    if (lastPresentStuff) StartRoutine(HidePresent());
}

// The container that was closing goes, even when another present has been shown meanwhile.
Routine GameController::HidePresent() {
    // Both members are copied before the wait, because ShowPresentStuff_FW can point them at a new
    // present in the meantime.
    const Ref<GameObject> closing = lastPresentStuff;
    Link<PresentBox> animator = lastPresentAnimator;
    if (animator) animator->SetContainerClosing(true);
    co_await WaitSeconds(kHidePresentSeconds);
    if (animator) animator->SetContainerClosing(false);
    // Empty if ShowPresentStuff_FW has already destroyed this container during the wait.
    if (GameObject* container = closing.Get()) scene().Destroy(container);
}

void GameController::PlayControlledCoins() { StartRoutine(CoinsCoroutine()); }

Routine GameController::CoinsCoroutine() {
    co_await WaitSeconds(kCoinsAfterOpeningSeconds);
    // Read after the wait, so the coins start from where the present is then; without a rectangle
    // they start from the origin.
    const glm::vec3 from = PresentCoinsSelfIRect ? PresentCoinsSelfIRect->position() : glm::vec3(0.0f);
    controlledCoins->PlayControlledParticles(from, coinImage, false, false, false);
}

void GameController::PlayStarParticles() {
    starParticles->PlayControlledParticles(glm::vec3(0.0f), starImage, false, false, false);
}

}  // namespace bw
