#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/ScriptRunner.h"
#include "core/GameController.h"
#include "core/StatData.h"
#include "customise/DefaultToyButton.h"
#include "cutting/GameModeRules.h"
#include "cutting/KnifeControl.h"
#include "cutting/SpawnManager.h"
#include "interface/TutorialManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace bw {
namespace {

constexpr std::array kEveryMode = {GameModes::Soap, GameModes::KineticSand, GameModes::Slime, GameModes::GlassCeramic,
                                   GameModes::Plastic};
// Planes side by side as the move buttons shift them: out from the middle one way, then the other, then
// between the first ones again for the pieces that slid apart.
constexpr std::array kPlaneOrder = {0, -1, -2, -3, -4, 1, 2, 3, 4, 0, -2, -4, 2, 4, -1, -3, 1, 3};
constexpr float kPlaneStepSeconds = 0.2f;  // one step of the move buttons
constexpr float kPanelSeconds = 10.0f;     // the level end's panels
constexpr float kRewardSeconds = 40.0f;    // a sponsor break and the reward's pause
constexpr int kSwipeFrames = 10;
constexpr int kHoldFrames = 20;
constexpr int kSteerFramesPerPoint = 40;
constexpr float kFingerStepPixels = 25.0f;
constexpr float kOnTargetPixels = 6.0f;
constexpr int kShaveColumns = 5;
constexpr float kStrokeOvershoot = 3.0f;  // world units past the toy's near and far sides
constexpr int kCutsBeforeFinish = 3;      // a player cuts a little more before taking the finish
constexpr const char* kPlayerName = "Autoplay";

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

GameController* Controller() { return GameController::Instance.Get(); }

KnifeControl* TheKnife() {
    SpawnManager* spawner = SpawnManager::Instance.Get();
    return spawner != nullptr ? spawner->Knife.Get() : nullptr;
}

GameObject* TheToy() {
    SpawnManager* spawner = SpawnManager::Instance.Get();
    return spawner != nullptr ? spawner->CurrentToy() : nullptr;
}

// What a cut changes: the score, and in sand levels the pieces counter.
int CutProgress() { return GameController::CURRENTSCORE + GameController::KS_PIECES_CUT; }

bool Tappable(const std::string& name) { return EventSystem::IsTappable(name); }

bool OverFootprint(const glm::vec3& point, const Bounds& footprint) {
    return point.x >= footprint.min.x && point.x <= footprint.max.x && point.z >= footprint.min.z &&
           point.z <= footprint.max.z;
}

// The box around the toy's pieces whose centres lie over `footprint` (x and z), or around all of them when
// no footprint is given: pieces cut off or scraped loose fall away from where the toy stands.
std::optional<Bounds> ToyBounds(const std::optional<Bounds>& footprint) {
    GameObject* toy = TheToy();
    if (toy == nullptr) return std::nullopt;
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : toy->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds b = renderer->WorldBounds();
        if (footprint && !OverFootprint(b.Center(), *footprint)) continue;
        all = all ? Bounds{glm::min(all->min, b.min), glm::max(all->max, b.max)} : b;
    }
    // Merged meshes of fallen pieces reach beyond the toy's own place.
    if (all && footprint) {
        all->min = glm::clamp(all->min, footprint->min, footprint->max);
        all->max = glm::clamp(all->max, footprint->min, footprint->max);
    }
    return all;
}

std::optional<ScreenRect> ToyOnScreen(const std::optional<Bounds>& footprint) {
    const GameController* gc = Controller();
    const std::optional<Bounds> bounds = ToyBounds(footprint);
    if (gc == nullptr || !gc->GameMainCamera || !bounds) return std::nullopt;
    ScreenRect rect{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 world{(corner & 1) ? bounds->max.x : bounds->min.x,
                              (corner & 2) ? bounds->max.y : bounds->min.y,
                              (corner & 4) ? bounds->max.z : bounds->min.z};
        const glm::vec2 screen(gc->GameMainCamera->WorldToScreenPoint(world));
        rect.min = glm::min(rect.min, screen);
        rect.max = glm::max(rect.max, screen);
    }
    return rect;
}

glm::vec2 ScreenSize() { return glm::vec2(Application::screenSize); }

void TakeTotals(AutoplayLevelResult& result) {
    result.score = GameController::CURRENTSCORE;
    result.coins = GameController::COINS - GameController::COINS_AT_LEVEL_START;
    result.experience = GameController::EXP - GameController::EXP_AT_LEVEL_START;
}

// Why a level that is still running did not end.
std::string WhyStillPlaying(GameModes mode) {
    const KnifeControl* knife = TheKnife();
    if (knife == nullptr || !knife->canCut) return "the knife never took input";
    std::string why = "the level did not end within " +
                      std::to_string(static_cast<int>(AutoplayBot::kLevelSecondsLimit)) + " s of game time";
    const GameController* gc = Controller();
    if (mode == GameModes::Soap && gc != nullptr) {
        why += " (soap layer " + std::to_string(gc->CurrentSoapStage + 1) + " of " +
               std::to_string(gc->TotalSoapStages) + ")";
    }
    return why;
}

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

std::string DescribeLevel(int number, const AutoplayLevelResult& result) {
    char totals[160];
    std::snprintf(totals, sizeof totals, "score %d coins %+d exp %+d cuts %d in %.1f s", result.score, result.coins,
                  result.experience, result.cuts, result.seconds);
    std::string line = "level " + std::to_string(number) + ": " + GameModeName(result.mode) + " toy " +
                       std::to_string(result.toyIndex) + " (" + result.toyName + ") " + totals;
    line += " stars +" + std::to_string(result.starsFound) + " (" + std::to_string(result.stars) + "/9)";
    if (result.claimedChest) line += " (chest opened)";
    if (result.tookReward) line += " (x8 taken)";
    if (!result.finished) line += " FAILED: " + result.failure;
    return line;
}

std::optional<std::vector<GameModes>> AutoplayBot::ModesNamed(const std::string& name) {
    if (name.empty()) return std::vector<GameModes>(kEveryMode.begin(), kEveryMode.end());
    GameModes mode = GameModes::Soap;
    if (!GameModeFromName(name, mode)) {
        log::Error("--mode wants one of Soap, KineticSand, Slime, GlassCeramic, Plastic; got \"" + name + "\"");
        return std::nullopt;
    }
    return std::vector<GameModes>{mode};
}

void AutoplayBot::Configure(ScriptHost& host, std::vector<GameModes> modes, int levels) {
    host_ = &host;
    modes_ = std::move(modes);
    levels_ = levels;
}

bool AutoplayBot::AllFinished() const {
    return static_cast<int>(results_.size()) == levels_ &&
           std::all_of(results_.begin(), results_.end(), [](const AutoplayLevelResult& r) { return r.finished; });
}

void AutoplayBot::CutCurrentLevel(ScriptHost& host) {
    host_ = &host;
    cutOnly_ = true;
    levels_ = 1;
}

void AutoplayBot::Start() {
    if (host_ == nullptr || (modes_.empty() && !cutOnly_)) {
        log::Error("autoplay: the bot was not given a game to play or modes to play in");
        done_ = true;
        return;
    }
    StartRoutine(cutOnly_ ? CutOnly() : Run());
}

// Waits and lists are named before they are awaited: GCC 12 frees a temporary made inside a co_await
// expression twice.
Routine AutoplayBot::Run() {
    const double deadline = Time::time + kPanelSeconds;
    auto loaded = [deadline] {
        return (Controller() != nullptr && Controller()->RecordsLoaded()) || Time::time > deadline;
    };
    WaitUntil loadedWait{loaded};
    co_await loadedWait;
    if (Controller() == nullptr || !Controller()->RecordsLoaded()) {
        log::Error("autoplay: the player's records never loaded; nothing was played");
        done_ = true;
        co_return;
    }
    co_await NamePlayer();
    co_await CloseWelcome();
    co_await VisitThemes();
    co_await PlayDailyGames();
    for (int number = 1; number <= levels_; ++number) {
        co_await PlayLevel(number);
        // A day may have begun while the bot played.
        co_await PlayDailyGames();
    }
    done_ = true;
}

Routine AutoplayBot::NamePlayer() {
    if (!GameController::StatData_Current || GameController::StatData_Current->SET_NAME) co_return;
    std::string found;
    std::vector<std::string> wanted{"NameInput"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    if (found.empty() || !TapNow(found)) co_return;
    co_await WaitSeconds(0.1f);
    host_->Type(kPlayerName);
    wanted = {"NameDoneButton"};
    co_await WaitForTappable(wanted, kTapSeconds, found);
    if (found.empty() || !TapNow(found)) co_return;
    // The name panel closes and the gallery opens before the first level.
    co_await WaitSeconds(3.5f);
}

Routine AutoplayBot::CloseWelcome() {
    std::string found;
    std::vector<std::string> welcome{"WelcomeCard"};
    co_await WaitForTappable(welcome, kWelcomeSeconds, found);
    if (!found.empty()) TapNow(found);
}

Routine AutoplayBot::PlayLevel(int number) {
    AutoplayLevelResult result;
    const int starsBefore = GameController::CURRENTSTARS;
    result.mode = modes_[static_cast<size_t>(number - 1) % modes_.size()];
    // Each mode goes through its unlocked toys in turn.
    const DefaultToyButton* toy = ToyForLevel(result.mode, (number - 1) / static_cast<int>(modes_.size()));
    bool picked = false;
    if (toy != nullptr) {
        result.toyIndex = toy->Identifier;
        result.toyName = toy->gameObject().name;
        co_await PickToy(*toy, picked);
    }
    if (!picked) {
        result.failure = toy == nullptr ? "no toy of the mode is unlocked" : "the toy menu did not lead to the painter";
        Report(number, result);
        co_return;
    }
    co_await PaintAndName(number);
    if (!TapNow("PlayAfterPaintBtn")) {
        result.failure = "the painter's Play control could not be pressed";
        Report(number, result);
        co_return;
    }
    co_await CutTheLevel(result);
    // Every other level takes the summary's reward.
    if (result.failure.empty()) co_await TakeTheLevelEnd(result, number % 2 == 0);
    result.starsFound = GameController::CURRENTSTARS - starsBefore;
    result.stars = GameController::CURRENTSTARS;
    if (result.failure.empty()) co_await ClaimChestIfFull(result);
    Report(number, result);
}

Routine AutoplayBot::CutOnly() {
    AutoplayLevelResult result;
    if (const SpawnManager* spawner = SpawnManager::Instance.Get()) {
        result.mode = spawner->CurrentMode;
        result.toyIndex = spawner->CurrentToyIndex;
    }
    if (const GameObject* toy = TheToy()) result.toyName = toy->name;
    co_await CutTheLevel(result);
    result.finished = result.failure.empty();
    if (result.finished) TakeTotals(result);
    Report(1, result);
    done_ = true;
}

// From the moment the level is being readied until it ends, or the time limit.
Routine AutoplayBot::CutTheLevel(AutoplayLevelResult& result) {
    const double started = Time::time;
    auto ready = [started] {
        const KnifeControl* knife = TheKnife();
        return (knife != nullptr && knife->canCut) || Time::time - started > kLevelSecondsLimit;
    };
    WaitUntil readyWait{ready};
    co_await readyWait;
    co_await WaitSeconds(kSettleSeconds);
    toyAtStart_ = ToyBounds(std::nullopt);
    nextPlane_ = 0;
    starAimed_ = false;
    starCut_.reset();
    co_await CutUntilTheLevelEnds(result, started);
    result.seconds = Time::time - started;
    if (GameController::gameState != GameState::GAME) co_return;
    TakeTotals(result);
    result.failure = WhyStillPlaying(result.mode);
}

Routine AutoplayBot::CutUntilTheLevelEnds(AutoplayLevelResult& result, double started) {
    while (GameController::gameState == GameState::GAME && Time::time - started <= kLevelSecondsLimit) {
        const KnifeControl* knife = TheKnife();
        if (knife == nullptr || !knife->canCut) co_return;
        const bool cutEnough = result.cuts >= kCutsBeforeFinish || nextPlane_ >= kPlaneOrder.size();
        if (cutEnough && Tappable("FinishLevelButton")) {
            TapNow("FinishLevelButton");
            co_await NextFrame();
            continue;
        }
        co_await AnswerLevelTip();
        const bool upright = knife->VerticalSlideDirection;
        if (upright && !starAimed_) {
            starAimed_ = true;
            starCut_ = StarPlane();
            if (starCut_) co_await MoveToPlane(starCut_->plane);
        }
        const int before = CutProgress();
        if (upright) {
            co_await SwipeDown();
        } else {
            co_await ShaveLayer();
        }
        co_await WaitSeconds(kSettleSeconds);
        if (CutProgress() != before) ++result.cuts;
        if (upright && GameController::gameState == GameState::GAME) {
            co_await MoveToPlane(NextPlane());
        }
    }
}

Routine AutoplayBot::AnswerLevelTip() {
    const GameController* gc = GameController::Instance.Get();
    const auto* tips = gc ? gc->scene().FindObjectOfType<TutorialManager>(true) : nullptr;
    if (tips == nullptr) co_return;
    // The switch's tip flips the knife flat and may open the tip on its arrows; an arrow closes that one,
    // and the switch again brings the knife back upright, the way the bot cuts. The arrows' tip may come
    // first as well, so the tips take up to four answers.
    bool flipped = false;
    for (int step = 0; step < 4; ++step) {
        if (tips->IsShowing(tips->GamePlay_Switch_CG.Get())) {
            flipped = TapNow("SwitchDirToggle") != flipped;
        } else if (tips->IsShowing(tips->GamePlay_V_CG.Get()) || tips->IsShowing(tips->GamePlay_H_CG.Get())) {
            TapNow("MoveFrontButton");
        } else if (flipped) {
            flipped = !TapNow("SwitchDirToggle");
        } else {
            co_return;
        }
        co_await WaitSeconds(kSettleSeconds);
    }
}

// Planes on the camera's side of the cut made at the star went with the piece that fell.
int AutoplayBot::NextPlane() {
    for (;;) {
        const int plane = kPlaneOrder[nextPlane_++ % kPlaneOrder.size()];
        const bool fallen = starCut_ && (plane - starCut_->plane) * starCut_->away < 0;
        if (!fallen || nextPlane_ >= kPlaneOrder.size()) return plane;
    }
}

// A quick swipe down arms the upright knife; the finger then carries it through the toy to the table.
Routine AutoplayBot::SwipeDown() {
    const glm::vec2 from = FreeSpotOnToy();
    const glm::vec2 to{from.x, 0.08f * ScreenSize().y};
    host_->PointerDown(from);
    co_await NextFrame();
    for (int frame = 1; frame <= kSwipeFrames; ++frame) {
        host_->PointerMove(glm::mix(from, to, static_cast<float>(frame) / kSwipeFrames));
        co_await NextFrame();
    }
    for (int frame = 0; frame < kHoldFrames; ++frame) {
        host_->PointerMove(to);
        co_await NextFrame();
    }
    host_->PointerUp(to);
}

// Strokes with the flat knife over the whole toy at the knife's height, in columns away from the camera
// and back, so that the blade both scrapes the cells loose and, pulled back, pushes them off.
Routine AutoplayBot::ShaveLayer() {
    const std::optional<Bounds> bounds = ToyBounds(toyAtStart_);
    const KnifeControl* knife = TheKnife();
    if (!bounds || knife == nullptr) co_return;
    const float y = knife->transform().position().y;
    const glm::vec3 centre = bounds->Center();
    const float halfWidth = 0.5f * bounds->Size().x;
    const float reach = 0.5f * bounds->Size().z + kStrokeOvershoot;
    std::vector<glm::vec3> points;
    for (int column = 0; column < kShaveColumns; ++column) {
        const float x = centre.x - halfWidth + 2.0f * halfWidth * static_cast<float>(column) / (kShaveColumns - 1);
        for (float z : {-reach, reach, -reach}) points.push_back({x, y, centre.z + z});
    }
    co_await DragKnifeThrough(points);
}

// Each frame the finger moves the knife's image a step towards the next point's image.
Routine AutoplayBot::DragKnifeThrough(const std::vector<glm::vec3>& points) {
    glm::vec2 finger = FreeSpotOnToy();
    host_->PointerDown(finger);
    co_await NextFrame();
    for (const glm::vec3& point : points) {
        for (int frame = 0; frame < kSteerFramesPerPoint; ++frame) {
            const KnifeControl* knife = TheKnife();
            const GameController* gc = Controller();
            if (knife == nullptr || gc == nullptr || !gc->GameMainCamera) break;
            const Camera& camera = *gc->GameMainCamera;
            const glm::vec2 step = glm::vec2(camera.WorldToScreenPoint(point)) -
                                   glm::vec2(camera.WorldToScreenPoint(knife->transform().position()));
            if (glm::length(step) <= kOnTargetPixels) break;
            finger += step * std::min(1.0f, kFingerStepPixels / glm::length(step));
            host_->PointerMove(finger);
            co_await NextFrame();
        }
    }
    host_->PointerUp(finger);
}

// Presses the move buttons until the knife is over that plane, or a press no longer moves it (a limit).
Routine AutoplayBot::MoveToPlane(int plane) {
    for (;;) {
        const KnifeControl* knife = TheKnife();
        if (knife == nullptr || knife->SelectedPlaneNumber == plane) co_return;
        const int at = knife->SelectedPlaneNumber;
        std::string found;
        std::vector<std::string> button{at < plane ? "MoveFrontButton" : "MoveBackButton"};
        co_await WaitForTappable(button, kTapSeconds, found);
        if (found.empty() || !TapNow(found)) co_return;
        co_await WaitSeconds(kPlaneStepSeconds);
        if (TheKnife() == nullptr || TheKnife()->SelectedPlaneNumber == at) co_return;
    }
}

// The repeat offer (first level of a run only) and the summary, back to the gallery.
Routine AutoplayBot::TakeTheLevelEnd(AutoplayLevelResult& result, bool takeReward) {
    std::string found;
    std::vector<std::string> wanted{"RepeatContinueButton", "SummaryContinueButton"};
    co_await WaitForTappable(wanted, kPanelSeconds, found);
    if (found == "RepeatContinueButton" && TapNow(found)) {
        wanted = {"SummaryContinueButton"};
        co_await WaitForTappable(wanted, kPanelSeconds, found);
    }
    TakeTotals(result);
    if (found != "SummaryContinueButton") {
        result.failure = "the level summary never offered its Continue button";
        co_return;
    }
    // The eight-fold reward when asked to take it (a sponsor break that runs to its end), else Continue.
    result.tookReward = takeReward && TapNow("AdX8Button");
    if (!result.tookReward && !TapNow(found)) {
        result.failure = "the level summary's Continue could not be pressed";
        co_return;
    }
    // Enough coins bring the fifteen-fold offer first; the bot declines it.
    const double deadline = Time::time + (result.tookReward ? kRewardSeconds : kPanelSeconds);
    auto inGallery = [deadline] {
        return GameController::gameState == GameState::MENU || Tappable("X15DeclineButton") || Time::time > deadline;
    };
    WaitUntil inGalleryWait{inGallery};
    co_await inGalleryWait;
    if (GameController::gameState != GameState::MENU && TapNow("X15DeclineButton")) {
        auto back = [deadline] { return GameController::gameState == GameState::MENU || Time::time > deadline; };
        WaitUntil backWait{back};
        co_await backWait;
    }
    if (GameController::gameState != GameState::MENU) {
        result.failure = "the summary's Continue did not lead back to the gallery";
        co_return;
    }
    co_await WaitSeconds(kSettleSeconds);
    // Back in the gallery the rating prompt may ask; the bot puts it off.
    if (Tappable("RateLaterButton") && TapNow("RateLaterButton")) co_await WaitSeconds(kSettleSeconds);
    result.finished = true;
}

Routine AutoplayBot::WaitForTappable(const std::vector<std::string>& names, float seconds, std::string& found) {
    found.clear();
    const double deadline = Time::time + seconds;
    auto shown = [&names, &found, deadline] {
        for (const std::string& name : names) {
            if (Tappable(name)) found = name;
        }
        return !found.empty() || Time::time > deadline;
    };
    WaitUntil shownWait{shown};
    co_await shownWait;
}

bool AutoplayBot::TapNow(const std::string& name) {
    std::string error;
    if (host_->Tap(name, error)) return true;
    log::Warning("autoplay: " + error);
    return false;
}

glm::vec2 AutoplayBot::FreeSpotOnToy() const {
    const glm::vec2 screen = ScreenSize();
    const ScreenRect rect = ToyOnScreen(toyAtStart_).value_or(ScreenRect{0.25f * screen, 0.75f * screen});
    const float x = glm::clamp(0.5f * (rect.min.x + rect.max.x), 0.1f * screen.x, 0.9f * screen.x);
    const EventSystem* events = EventSystem::Current();
    // High on the screen first: a downward swipe from there has the most room.
    for (float up : {0.86f, 0.8f, 0.75f, 0.7f, 0.6f}) {
        const glm::vec2 spot{x, up * screen.y};
        if (events == nullptr || events->RaycastTop(spot) == nullptr) return spot;
    }
    return 0.5f * screen;
}

void AutoplayBot::Report(int number, AutoplayLevelResult result) {
    if (!result.finished) log::Error("autoplay: level " + std::to_string(number) + " gave up: " + result.failure);
    PrintLine(DescribeLevel(number, result));
    results_.push_back(std::move(result));
}

}  // namespace bw
