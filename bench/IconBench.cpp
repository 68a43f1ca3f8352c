// The frames around a toy's icon capture, as a player reaches it: a default toy picked from the toy menu,
// painted, and played, so that the painted toy is saved with a picture of it. The capture's frames are
// timed, 60 a second, until the icon is on disk and the gallery shows it; max_ms is the slowest of them. "first"
// is the first picture of a headless run (its off-screen renderer was prepared while the game started);
// "window" draws the painter's screen before, as a window's renderer has.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "core/GameController.h"
#include "customise/DefaultToyButton.h"
#include "customise/Screenshot.h"
#include "customise/ToyShelf.h"
#include "cutting/SpawnManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "support/BenchGame.h"

namespace bw {
namespace {

using bench::BenchGame;
using bench::FrameTimes;

constexpr int kMostFrames = 600;

// Frames until the element can be tapped (two seconds at most).
void WaitForTappable(BenchGame& game, const std::string& name) {
    for (int i = 0; i < 120 && EventSystem::Current()->FindTappable(name) == nullptr; ++i) game.Frame();
}

void Tap(BenchGame& game, const std::string& name) {
    WaitForTappable(game, name);
    std::string error;
    if (!game.app().Tap(name, error)) throw std::runtime_error(error);
}

// From the gallery: the toy menu, the soap tab, the first soap toy; painted (as a stroke marks it) and played.
// Returns the frames from the press of Play until the icon is written and the gallery rebuilt. `drawn`:
// the renderer has drawn the painter's screen before, as a window's does every frame.
FrameTimes PaintAndPlay(BenchGame& game, bool drawn) {
    const DefaultToyButton* toy = nullptr;
    for (const Ref<DefaultToyButton>& button : GameController::Instance->GetComponent<ToyShelf>()->DefaultToys) {
        if (button && button->ToyMode == GameModes::Soap && button->IsUnlocked) toy = button.Get();
    }
    Tap(game, "NewToyButton");
    Tap(game, "ToyModeSoap");
    Tap(game, toy->gameObject().name);
    WaitForTappable(game, "PlayAfterPaintBtn");
    std::string error;
    if (drawn) game.app().Screenshot((game.folder() / "painting.png").string(), error);
    SpawnManager::Instance->SaveIfModified = true;
    Screenshot& icons = *game.scene().FindObjectOfType<Screenshot>(true);
    const size_t iconsBefore = GameController::UserCreatedData_Current->Saved_UserToys.size();
    Tap(game, "PlayAfterPaintBtn");
    FrameTimes frames;
    while (frames.wallMs.size() < kMostFrames) {
        // At 60 Hz, as on a screen: the drawing and the writer work beside the frames.
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(bench::kFrame * 1e6f)));
        frames.Append(game.TimeFrames(1));
        const bool saved = GameController::UserCreatedData_Current->Saved_UserToys.size() > iconsBefore;
        if (saved && icons.DoneCapturing && icons.Written()) break;
    }
    frames.Append(game.TimeFrames(5));  // the gallery's rebuild
    return frames;
}

void BM_IconCapture(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) {
        BenchGame game;
        bench::Report(state, PaintAndPlay(game, drawn));
    }
    state.SetLabel(drawn ? "window" : "first");
}

}  // namespace
}  // namespace bw

BENCHMARK(bw::BM_IconCapture)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
