#pragma once
#include <memory>

namespace bw {

class GameApp;

// The game in a browser page: the page calls one frame per animation frame, so the loop cannot be ours.
// Takes the started app, returns at once and keeps it for as long as the page lives. The page hears
// through its Module object: bwInteractive(ms) once the gallery first takes taps, bwScriptFinished()
// when the address's script has run, bwStopped(exitCode) when the run ends.
void RunInBrowser(std::unique_ptr<GameApp> app);

}  // namespace bw
