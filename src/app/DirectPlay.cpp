/*
 * Turns the text of a --play option into a level request and starts that level in the running
 * scene. Parsing touches no game state, so it can come before a scene exists; starting needs the
 * scene's spawn manager and controller.
 */
#include "app/DirectPlay.h"

#include <charconv>

#include "core/GameController.h"
#include "cutting/GameModeRules.h"
#include "cutting/SpawnManager.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace bw {

std::optional<ToyLevelRequest> ParsePlayRequest(const std::string& text) {
    const size_t colon = text.find(':');
    ToyLevelRequest request;
    if (colon == std::string::npos || !GameModeFromName(text.substr(0, colon), request.mode)) {
        log::Error("--play wants MODE:INDEX with MODE one of Soap, KineticSand, Slime, GlassCeramic, Plastic; got \"" +
                   text + "\"");
        return std::nullopt;
    }
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, request.index);
    // The whole rest must be one number: "Soap:3" gives 3, "Soap:3x" stops short of last, "Soap:"
    // has nothing to read, and a number too big for int sets error.
    if (error != std::errc() || end != last || first == last || request.index < 0) {
        log::Error("--play wants a toy index of 0 or more after the colon; got \"" + text + "\"");
        return std::nullopt;
    }
    return request;
}

bool StartToyLevel(const ToyLevelRequest& request) {
    SpawnManager* spawner = SpawnManager::Instance.Get();
    GameController* gc = GameController::Instance.Get();
    // Tested before anything is changed, so a refused start leaves the game as it was.
    if (spawner == nullptr || gc == nullptr) {
        log::Error("cannot start a level: the scene has no spawn manager or controller");
        return false;
    }
    spawner->IsPainting(false);
    // A soap toy's level waits until its cutter has set itself up.
    if (request.mode == GameModes::Soap) spawner->UserToyDataLoadComplete = false;
    gc->SetGame();
    // From the menus, where the world's camera may have been switched off.
    if (gc->GameMainCamera) gc->GameMainCamera->SetEnabled(true);
    gc->StopDelayedDisabledCR();
    spawner->SpawnObject(request.mode, request.index, 0, false);
    spawner->ShowToy();
    return true;
}

}  // namespace bw
