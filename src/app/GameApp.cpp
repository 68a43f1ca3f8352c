#include "app/GameApp.h"

#include <fstream>

#include "app/Autoplay.h"
#include "app/StateDump.h"
#include "core/GameController.h"
#include "content/scene/GameSceneBuilder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace bw {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    if (engine_) {
        engine_->RemoveSystem(input_.get());
        engine_->RemoveSystem(physics_.get());
    }
    // The scene's bodies leave the physics world before it goes.
    engine_.reset();
    physics_.reset();
    // Saves requested by the last frames still reach the disk.
    SaveSystem::Main().WaitIdle();
}

void GameApp::Start() {
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    Preferences::Reload();
    Application::headless = options_.headless;
    Time::Reset();
    audio_ = std::make_unique<AudioSystem>(AudioSystem::ChooseBackend(options_.headless));
    Services::Install(Services::Local(options_.headless));
    input_ = std::make_unique<InputSystem>();
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem(input_.get());
    physics_ = std::make_unique<PhysicsWorld>();
    engine_->AddSystem(physics_.get());
    engine_->LoadScene(BuildGameScene());
    if (!options_.playToy.empty()) pendingPlay_ = ParsePlayRequest(options_.playToy);
    if (options_.autoplay) autoplayRefused_ = !StartAutoplay();
}

bool GameApp::StartAutoplay() {
    const std::optional<std::vector<GameModes>> modes = AutoplayBot::ModesNamed(options_.autoplayMode);
    if (!modes) return false;
    autoplay_ = engine_->scene().CreateObject("Autoplay")->AddComponent<AutoplayBot>();
    autoplay_->Configure(*this, *modes, options_.autoplayLevels);
    return true;
}

void GameApp::Frame(float seconds) {
    engine_->Frame(seconds);
    elapsed_ += seconds;
    const GameController* gc = GameController::Instance.Get();
    if (pendingPlay_ && gc != nullptr && gc->RecordsLoaded()) {
        StartToyLevel(*pendingPlay_);
        pendingPlay_.reset();
    }
}

void GameApp::Advance(double seconds) {
    const double end = elapsed_ + seconds - 1e-9;
    while (elapsed_ < end) Frame(options_.frameSeconds);
}

int GameApp::RunHeadless() {
    if (!options_.scriptFile.empty()) {
        std::string error;
        script_ = ScriptRunner::Load(options_.scriptFile, error);
        if (!script_) {
            log::Error(error);
            return 2;
        }
    }
    if (autoplayRefused_) return 2;
    long long frames = 0;
    int exitCode = 0;
    for (;;) {
        if (options_.frames && frames >= *options_.frames) break;
        if (options_.seconds && elapsed_ >= *options_.seconds - 1e-9) break;
        if (script_ && !StepScript(options_.frameSeconds, exitCode)) return exitCode;
        if (autoplay_ && autoplay_->Done()) break;
        if (!options_.frames && !options_.seconds && !script_ && !autoplay_) break;
        Frame(options_.frameSeconds);
        ++frames;
    }
    if (autoplay_ && !autoplay_->AllFinished()) exitCode = 1;
    return exitCode;
}

// False when the run must stop here (script finished without a frame limit, or failed).
bool GameApp::StepScript(double frameSeconds, int& exitCode) {
    switch (script_->Step(*this, frameSeconds)) {
        case ScriptRunner::Status::Running:
            return true;
        case ScriptRunner::Status::Failed:
            log::Error(script_->error());
            exitCode = 1;
            return false;
        case ScriptRunner::Status::Finished:
            script_.reset();
            return options_.frames || options_.seconds;
    }
    return false;
}

nlohmann::ordered_json GameApp::DumpState() const { return StateDump(engine_->scene()); }

bool GameApp::Tap(const std::string& name, std::string& error) {
    EventSystem* events = EventSystem::Current();
    if (events == nullptr || !events->Tap(name)) {
        error = "no visible, interactable element named \"" + name + "\"";
        return false;
    }
    return true;
}

void GameApp::Type(const std::string& text) { input_->feed().TextInput(text); }

bool GameApp::Key(const std::string& name, std::string& error) {
    const KeyCode key = KeyCodeFromName(name).value_or(KeyCode::None);
    if (key == KeyCode::None) {
        error = "unknown key \"" + name + "\"";
        return false;
    }
    input_->feed().KeyDown(key);
    input_->feed().KeyUp(key);
    return true;
}

void GameApp::PointerDown(glm::vec2 position) { input_->feed().PointerDown(0, position); }
void GameApp::PointerMove(glm::vec2 position) { input_->feed().PointerMove(0, position); }
void GameApp::PointerUp(glm::vec2 position) { input_->feed().PointerUp(0, position); }

bool GameApp::Screenshot(const std::string& file, std::string& error) {
    error = "cannot write " + file + ": this run draws nothing (headless)";
    return false;
}

bool GameApp::Dump(const std::string& file, std::string& error) {
    std::ofstream out(file);
    out << DumpState().dump(2) << '\n';
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace bw
