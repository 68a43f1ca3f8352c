/*
 * Runs the game from the browser's frame callback, in Emscripten builds alone. RunInBrowser keeps
 * the app in a static record and registers Step, which times the gap since its last call, plays
 * one frame and passes news to the page. When a frame reports the end, Step cancels the loop
 * before ending the run, so no further frame reaches a finished app.
 */
#include "app/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/GameState.h"

namespace bw {
namespace {

struct BrowserRun {
    std::unique_ptr<GameApp> app;
    double previousMs = 0.0;
    bool interactive = false;
    bool scripted = false;
};

// Once, on the first frame with the player's records in and the gallery up.
void ReportInteractive(BrowserRun& run) {
    const GameController* gc = GameController::Instance.Get();
    if (run.interactive || gc == nullptr || !gc->RecordsLoaded() || GameController::gameState != GameState::MENU) {
        return;
    }
    run.interactive = true;
    EM_ASM(
        {
            if (Module.bwInteractive) Module.bwInteractive($0);
        },
        emscripten_get_now());
}

void Step(void* state) {
    BrowserRun& run = *static_cast<BrowserRun*>(state);
    const double now = emscripten_get_now();
    const double seconds = (now - run.previousMs) / 1000.0;
    run.previousMs = now;
    if (!run.app->WindowFrame(seconds)) {
        emscripten_cancel_main_loop();
        const int exitCode = run.app->EndRun();
        EM_ASM(
            {
                if (Module.bwStopped) Module.bwStopped($0);
            },
            exitCode);
        return;
    }
    ReportInteractive(run);
    if (run.scripted && !run.app->scriptRunning()) {
        // Cleared before the page is told, so the notice goes out once per run.
        run.scripted = false;
        EM_ASM({
            if (Module.bwScriptFinished) Module.bwScriptFinished();
        });
    }
}

}  // namespace

void RunInBrowser(std::unique_ptr<GameApp> app) {
    // Lives as long as the page: the browser calls Step after main() has returned.
    static BrowserRun run;
    run.app = std::move(app);
    run.previousMs = emscripten_get_now();
    run.scripted = run.app->scriptRunning();
    // A rate of 0 follows the browser's animation frames, and false makes the call return instead
    // of simulating an endless loop.
    emscripten_set_main_loop_arg(Step, &run, 0, false);
}

}  // namespace bw

#endif
