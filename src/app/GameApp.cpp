#include "app/GameApp.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Autoplay.h"
#include "app/GameRenderer.h"
#include "app/IconCapture.h"
#include "app/InterfaceCheck.h"
#include "app/ScreenTour.h"
#include "app/StateDump.h"
#include "app/WindowInput.h"
#include "content/scene/GameSceneBuilder.h"
#include "content/scene/IntroSceneBuilder.h"
#include "core/GameController.h"
#include "core/GameState.h"
#include "core/Intro.h"
#include "core/StringConstants.h"
#include "core/links/SceneLinks.h"
#include "customise/Screenshot.h"
#include "customise/ThemePictures.h"
#include "cutting/ObjectSlicerSample.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/SdlControllers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"
#include "rewards/SponsorBreakAds.h"

namespace bw {

namespace {
constexpr double kLongestFrameSeconds = 0.1;
// A window whose picture does not change waits this long for input between frames: the game goes on at
// ten frames a second and draws nothing, and a touch wakes it at once.
constexpr double kIdleWaitSeconds = kLongestFrameSeconds;
constexpr double kScreenshotSeconds = 3.0;
constexpr double kPlayAfterSeconds = 1.5;
// The loading scene still moves (some ten frames a second) while the game scene is built behind it.
constexpr double kSceneBuildSecondsPerFrame = 0.08;

// "window: 2400 frames, median 16.7 ms, slowest 5% from 18.1 ms": how smooth the run was.
void LogFrameIntervals(std::vector<float> intervals) {
    if (intervals.empty()) return;
    std::sort(intervals.begin(), intervals.end());
    const auto at = [&](double share) {
        return 1000.0 * intervals[static_cast<size_t>(share * (intervals.size() - 1))];
    };
    char line[128];
    std::snprintf(line, sizeof line, "window: %zu frames, median %.1f ms, slowest 5%% from %.1f ms", intervals.size(),
                  at(0.5), at(0.95));
    log::Info(line);
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // A renderer prepared and never used is current nowhere: it is taken here to be let go.
    if (preparedRenderer_.valid()) {
        std::unique_ptr<GameRenderer> unused = preparedRenderer_.get();
        if (unused) unused->Adopt();
    }
    if (engine_) {
        engine_->RemoveSystem(input_.get());
        engine_->RemoveSystem(physics_.get());
        if (window_) engine_->RemoveSystem(&renderer_->backend());
    }
    // The scene's bodies leave the physics world before it goes.
    engine_.reset();
    physics_.reset();
    // Saves requested by the last frames still reach the disk.
    SaveSystem::Main().WaitIdle();
}

void GameApp::Start() {
    // A picture for the command line is drawn off-screen, after the start-up fade has played.
    if (!options_.screenshotFile.empty() || !options_.screenTourDir.empty()) {
        options_.headless = true;
        // A script or the bot ends the run itself; the picture is of its last frame.
        const bool endsItself = !options_.scriptFile.empty() || options_.autoplay;
        if (!options_.frames && !options_.seconds && !endsItself) options_.seconds = kScreenshotSeconds;
    }
    Application::screenSize = {options_.windowWidth, options_.windowHeight};
    Application::safeArea = {0, 0, options_.windowWidth, options_.windowHeight};
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    RemoveHalfWrittenFiles();
    Preferences::Reload();
    SeedRandomDraws();
    Application::headless = options_.headless;
    Time::Reset();
    audio_ = std::make_unique<AudioSystem>(AudioSystem::ChooseBackend(options_.headless));
    Services services = Services::Local(options_.headless);
    // A player sees the sponsor breaks drawn by the game, and so does the screen tour; other headless runs
    // keep the recording ads.
    if (!options_.headless || !options_.screenTourDir.empty()) services.ads = std::make_unique<SponsorBreakAds>();
    Services::Install(std::move(services));
    input_ = std::make_unique<InputSystem>();
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem(input_.get());
    physics_ = std::make_unique<PhysicsWorld>();
    engine_->AddSystem(physics_.get());
    if (!options_.headless) OpenWindow();
    const bool playerRun =
        !Application::headless && !options_.autoplay && options_.scriptFile.empty() && options_.playToy.empty();
    Application::measureFrameRate = options_.measureFrameRate || playerRun;
    if (options_.headless && options_.prepareOffscreenRenderer)
        preparedRenderer_ = GameRenderer::PrepareOffscreen(*engine_);
    if (!options_.playToy.empty()) pendingPlay_ = ParsePlayRequest(options_.playToy);
    LoadFirstScene();
}

void GameApp::LoadFirstScene() {
    const GameSceneOptions game{.showFrameRate = options_.showFrameRate};
    engine_->SetBuildScenes({MakeIntroSceneBuild, [game] { return MakeGameSceneBuild(game); }});
    engine_->SetSceneLoadedListener([this](Scene& scene) { OnSceneLoaded(scene); });
    // In a window the game is built in the time between frames too; the simulated clock keeps one step a
    // frame, so that a headless run plays the same every time.
    if (window_) engine_->SetSceneBuildBudget(kSceneBuildSecondsPerFrame);
    // The developer's shortcuts and the bot go straight into the game.
    const bool intro = !options_.skipIntro && options_.playToy.empty() && !options_.autoplay;
    engine_->LoadScene(intro ? BuildIntroScene() : BuildGameScene(game));
}

void GameApp::OnSceneLoaded(Scene& scene) {
    if (scene.FindObjectOfType<GameController>(true) == nullptr) return;
    WireIconPictures();
    CheckSceneLinks(scene);
    if (options_.autoplay && !autoplay_ && !autoplayRefused_) autoplayRefused_ = !StartAutoplay();
}

void GameApp::LogStartUpTimes() {
    const auto since = [this] {
        return std::to_string(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
    };
    if (framesRun_ == 1) log::Info("start-up: first frame (" + engine_->scene().name() + ") after " + since() + " ms");
    // Once the gallery is ready the start-up is over: no more walks of a level's scene every frame.
    if (galleryReadyLogged_) return;
    const Intro* intro = engine_->scene().FindObjectOfType<Intro>();
    if (!gameBuiltLogged_ && intro != nullptr && intro->asyncLoad &&
        intro->asyncLoad->progress() >= AsyncSceneLoad::kHeldProgress) {
        gameBuiltLogged_ = true;
        log::Info("start-up: game scene built behind the loading scene after " + since() + " ms, frame " +
                  std::to_string(framesRun_));
    }
    const GameController* gc = GameController::Instance.Get();
    if (!galleryReadyLogged_ && gc != nullptr && gc->RecordsLoaded()) {
        galleryReadyLogged_ = true;
        log::Info("start-up: gallery ready after " + since() + " ms, frame " + std::to_string(framesRun_));
    }
}

// What a killed run was writing is incomplete and never read; it goes before anything writes again.
void GameApp::RemoveHalfWrittenFiles() {
    const std::filesystem::path folder = DataFolder::Path();
    const int removed = FileStore::RemoveStaleTemporaries(folder) +
                        FileStore::RemoveStaleTemporaries(folder.string() + StringConstants::IconFolderStr);
    if (removed > 0) log::Info("Removed " + std::to_string(removed) + " half-written files of an earlier run");
}

// Icon identifiers and every other draw differ from run to run; --seed repeats one.
void GameApp::SeedRandomDraws() {
    const uint32_t seed = options_.seed.value_or(Random::ClockSeed());
    Random::InitState(seed);
    log::Info("Random draws from seed " + std::to_string(seed) + " (--seed repeats them)");
}

bool GameApp::StartAutoplay() {
    const std::optional<std::vector<GameModes>> modes = AutoplayBot::ModesNamed(options_.autoplayMode);
    if (!modes) return false;
    autoplay_ = engine_->scene().CreateObject("Autoplay")->AddComponent<AutoplayBot>();
    autoplay_->Configure(*this, *modes, options_.autoplayLevels);
    return true;
}

// Toy icons and the selection buttons' pictures are pictures of the scene, taken through the program's
// renderer; the icons are of the icon camera alone, drawn beside the frame and read back once drawn.
void GameApp::WireIconPictures() {
    Scene& scene = engine_->scene();
    auto* icons = scene.FindObjectOfType<bw::Screenshot>(true);
    BW_ASSERT(icons != nullptr, "the game scene has an icon camera");
    IconCapture& capture = *scene.CreateObject("IconCapture")->AddComponent<IconCapture>();
    capture.App = this;
    icons->Capture.Bind(capture);
    for (ThemePictures* pictures : scene.FindObjectsOfType<ThemePictures>(true)) pictures->Capture.Bind(capture);
}

// The renderer draws what a frame draws into the cameras' targets (the screen is not wanted) and reads the
// target back.
bool GameApp::RenderCameraTarget(Texture& target) {
    GameRenderer* renderer = PictureRenderer();
    if (renderer == nullptr) return false;
    return renderer->backend().RenderCameraTargets(engine_->scene()) && renderer->backend().ReadBack(target);
}

GameRenderer* GameApp::PictureRenderer() {
    if (renderer_) return renderer_.get();
    if (preparedRenderer_.valid()) {
        renderer_ = preparedRenderer_.get();
        if (renderer_ && !renderer_->Adopt()) renderer_.reset();
    }
    if (!renderer_) renderer_ = GameRenderer::Offscreen(*engine_);
    return renderer_.get();
}

SnapshotProgress GameApp::DrawNow(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                                  std::span<const glm::vec4> backgrounds) {
    GameRenderer* renderer = PictureRenderer();
    if (renderer == nullptr) return SnapshotProgress::Failed;
    return renderer->backend().DrawCameraTargets(scene, camera, targets, backgrounds);
}

bool GameApp::TryReadBack(Texture& renderTexture) {
    return renderer_ != nullptr && renderer_->backend().TryReadBack(renderTexture);
}

// Falls back to a headless run (and says so) where no window can be opened, as on a machine without a display.
void GameApp::OpenWindow() {
    WindowOptions windowOptions;
    windowOptions.size = {options_.windowWidth, options_.windowHeight};
    windowOptions.fullscreen = options_.fullscreen;
    window_ = Window::Open(windowOptions);
    if (window_) renderer_ = GameRenderer::ForWindow(*engine_);
    if (!renderer_) {
        log::Warning("No window can be shown here: running headless");
        window_.reset();
        Application::headless = true;
        return;
    }
    engine_->AddSystem(&renderer_->backend());
    controllers_ = SdlControllers::Open();
    input_->SetBackend(controllers_.get());
}

void GameApp::Frame(float seconds) {
    // On a simulated clock, file and slicing work asked for in one frame is done by the next, however busy
    // the machine: the same script gives the same run.
    if (!window_) {
        SaveSystem::Main().WaitIdle();
        ObjectSlicerSample::WaitForPendingSlices();
    }
    engine_->Frame(seconds);
    elapsed_ += seconds;
    ++framesRun_;
    LogStartUpTimes();
    const GameController* gc = GameController::Instance.Get();
    // After the start-up has shown its menus, so that none of them opens over the level.
    if (pendingPlay_ && gc != nullptr && gc->RecordsLoaded() && Time::timeSinceLevelLoad > kPlayAfterSeconds) {
        StartToyLevel(*pendingPlay_);
        pendingPlay_.reset();
    }
}

void GameApp::Advance(double seconds) {
    const double end = elapsed_ + seconds - 1e-9;
    while (elapsed_ < end) Frame(options_.frameSeconds);
}

int GameApp::Run() {
    int exitCode = 0;
    if (!BeginRun(exitCode)) return exitCode;
    if (!options_.screenTourDir.empty()) return RunScreenTour();
    exitCode_ = window_ ? RunWindowed() : RunHeadless();
    return EndRun();
}

bool GameApp::BeginRun(int& exitCode) {
    exitCode = 2;
    if (!options_.scriptFile.empty()) {
        std::string error;
        script_ = ScriptRunner::Load(options_.scriptFile, error);
        if (!script_) {
            log::Error(error);
            return false;
        }
    }
    if (autoplayRefused_) return false;
    exitCode = 0;
    if (window_) windowEvents_ = std::make_unique<WindowInput>(input_->feed(), *engine_);
    return true;
}

int GameApp::EndRun() {
    // Components keep what must be kept when the game goes away, as they do when it is paused.
    if (window_) engine_->SetPaused(true);
    LogFrameIntervals(std::move(frameIntervals_));
    int exitCode = exitCode_;
    if (autoplay_ && !autoplay_->AllFinished()) exitCode = 1;
    if (exitCode != 0 || options_.screenshotFile.empty()) return exitCode;
    std::string error;
    if (Screenshot(options_.screenshotFile, error)) return 0;
    log::Error(error);
    return 1;
}

int GameApp::RunScreenTour() {
    std::error_code made;
    std::filesystem::create_directories(options_.screenTourDir, made);
    int pictures = 0;
    int problems = 0;
    ScreenTour tour(*this, [&](const std::string& screen) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", ++pictures);
        const std::string file = (std::filesystem::path(options_.screenTourDir) / (number + screen + ".png")).string();
        std::string error;
        if (!Screenshot(file, error)) log::Error(error);
        for (const std::string& problem : CheckInterfaceLayout(engine_->scene())) {
            log::Error(screen + ": " + problem);
            ++problems;
        }
    });
    std::string why;
    const bool walked = tour.Run(why);
    if (!walked) log::Error("screen tour stopped: " + why);
    log::Info("screen tour: " + std::to_string(pictures) + " screens in " + options_.screenTourDir + ", " +
              std::to_string(problems) + " layout problems");
    return walked && problems == 0 ? 0 : 1;
}

int GameApp::RunHeadless() {
    long long frames = 0;
    int exitCode = 0;
    while (KeepRunning(frames, options_.frameSeconds, exitCode)) {
        Frame(options_.frameSeconds);
        ++frames;
    }
    return exitCode;
}

int GameApp::RunWindowed() {
    FramePacer pacer;
    for (double frameSeconds = 1.0 / Application::targetFrameRate; WindowFrame(frameSeconds);) {
        // An unchanged picture was not drawn: wait for input instead of spinning (a browser paces itself).
        if (!renderer_->backend().drewLastFrame()) window_->WaitForEvent(kIdleWaitSeconds);
        frameSeconds = pacer.WaitForNextFrame();
    }
    return exitCode_;
}

bool GameApp::WindowFrame(double frameSeconds) {
    window_->PollEvents(*windowEvents_);
    if (windowEvents_->TakeExposed()) renderer_->backend().Invalidate();
    // A long stall (a dragged window, a breakpoint) must not become one huge game step; a script counts
    // the game's time, so its waits do not run ahead of the game in a stall either.
    const double step = std::min(frameSeconds, kLongestFrameSeconds);
    if (windowEvents_->quitRequested() || !KeepRunning(windowFrames_, step, exitCode_)) return false;
    Frame(static_cast<float>(step));
    if (renderer_->backend().drewLastFrame()) window_->SwapBuffers();
    if (windowFrames_ > 0) frameIntervals_.push_back(static_cast<float>(frameSeconds));
    ++windowFrames_;
    return true;
}

// False when the run ends before the next frame: a limit reached, the script done or failed.
bool GameApp::KeepRunning(long long frames, double frameSeconds, int& exitCode) {
    if (options_.frames && frames >= *options_.frames) return false;
    if (options_.seconds && elapsed_ >= *options_.seconds - 1e-9) return false;
    if (script_ && !StepScript(frameSeconds, exitCode)) return false;
    if (autoplay_ && autoplay_->Done()) return false;
    return window_ || script_ || autoplay_ || options_.frames || options_.seconds;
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
            return window_ || options_.frames || options_.seconds;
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

bool GameApp::Tappable(const std::string& name) { return EventSystem::IsTappable(name); }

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

bool GameApp::StartCut(std::string& error) {
    if (GameController::gameState != GameState::GAME) {
        error = "cut needs a level on the table";
        return false;
    }
    scriptCutter_ = engine_->scene().CreateObject("ScriptCutter")->AddComponent<AutoplayBot>();
    scriptCutter_->CutCurrentLevel(*this);
    return true;
}

std::optional<std::string> GameApp::CutOutcome() {
    if (!scriptCutter_) return "the cutting bot is gone";
    if (!scriptCutter_->Done()) return std::nullopt;
    const AutoplayLevelResult& result = scriptCutter_->results().front();
    std::string outcome = result.finished ? std::string() : result.failure;
    engine_->scene().Destroy(&scriptCutter_->gameObject());
    return outcome;
}

bool GameApp::Screenshot(const std::string& file, std::string& error) {
    // Headless runs draw nothing until a picture is asked for.
    if (!PictureRenderer()) {
        error = "cannot write " + file + ": no GL ES 3 context can be made here";
        return false;
    }
    if (renderer_->Screenshot(file)) return true;
    error = "cannot write " + file;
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
