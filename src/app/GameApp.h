#pragma once
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/DirectPlay.h"
#include "app/ScriptRunner.h"
#include "core/links/SceneCapture.h"
#include "platform/scene/Ref.h"

namespace bw {

class AudioSystem;
class AutoplayBot;
class Engine;
class GameController;
class GameRenderer;
class Window;
class InputBackend;
class WindowInput;
class InputSystem;
class PhysicsWorld;
class Scene;
struct Texture;

// The running game: data folder, backends, the game scene and its frame loop. Headless runs use the null
// backends and a simulated clock that advances by the options' frame step.
class GameApp : public ScriptHost {
public:
    explicit GameApp(AppOptions options);
    ~GameApp() override;

    // Chooses the data folder and backends and loads the game scene.
    void Start();
    // One frame of `seconds` (simulated in headless runs).
    void Frame(float seconds);
    // Frames of the options' step until `seconds` of game time have passed.
    void Advance(double seconds);
    // Runs in the window, or headless, until --frames, --seconds, the script or the window ends, then
    // writes --screenshot; the process exit code.
    int Run();

    // Run() in pieces, for a loop that the caller drives (the browser calls one frame at a time).
    // BeginRun is false, with the exit code set, when the run cannot start.
    bool BeginRun(int& exitCode);
    bool windowed() const { return window_ != nullptr; }
    // One frame in the window after `frameSeconds` of real time; false when the run ends here.
    bool WindowFrame(double frameSeconds);
    // After the last frame: the exit code of the whole run, with --screenshot written.
    int EndRun();
    // True while a --script still has commands to run.
    bool scriptRunning() const { return script_.has_value(); }

    Engine& engine() { return *engine_; }
    InputSystem& input() { return *input_; }
    // The game state as JSON: state, the controller's totals and the interface tree.
    nlohmann::ordered_json DumpState() const;

    bool Tap(const std::string& name, std::string& error) override;
    bool Tappable(const std::string& name) override;
    void Type(const std::string& text) override;
    bool Key(const std::string& name, std::string& error) override;
    void PointerDown(glm::vec2 position) override;
    void PointerMove(glm::vec2 position) override;
    void PointerUp(glm::vec2 position) override;
    bool StartCut(std::string& error) override;
    std::optional<std::string> CutOutcome() override;
    bool Screenshot(const std::string& file, std::string& error) override;
    bool Dump(const std::string& file, std::string& error) override;

    // Pictures of the scene through the renderer (headless runs: the off-screen one); see SceneCapture.
    bool RenderCameraTarget(Texture& target);
    SnapshotProgress DrawNow(Scene& scene, Camera& camera, std::span<const TexturePtr> targets,
                             std::span<const glm::vec4> backgrounds);
    bool TryReadBack(Texture& renderTexture);

private:
    void RemoveHalfWrittenFiles();
    void SeedRandomDraws();
    void OpenWindow();
    // The program's two scenes: the start-up scene first (unless skipped), the game scene built behind it.
    void LoadFirstScene();
    void OnSceneLoaded(Scene& scene);
    // One line each, at the first frame and when the game scene's gallery can be used: start-up's figures.
    void LogStartUpTimes();
    void WireIconPictures();
    // The renderer pictures are drawn with: the window's, or the off-screen one (prepared, or made now).
    GameRenderer* PictureRenderer();
    int RunHeadless();
    int RunWindowed();
    int RunScreenTour();
    bool KeepRunning(long long frames, double frameSeconds, int& exitCode);
    bool StepScript(double frameSeconds, int& exitCode);
    // --autoplay: puts the bot in the scene; false (logged) when the options cannot be played.
    bool StartAutoplay();

    AppOptions options_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<InputBackend> controllers_;  // game pads and joysticks, in a window
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GameRenderer> renderer_;                       // after the window: goes first, with its GL context
    std::future<std::unique_ptr<GameRenderer>> preparedRenderer_;  // headless, until the first picture
    std::optional<ScriptRunner> script_;
    std::unique_ptr<WindowInput> windowEvents_;
    long long windowFrames_ = 0;
    std::vector<float> frameIntervals_;  // of the windowed run, seconds, for its closing line
    int exitCode_ = 0;
    double elapsed_ = 0.0;
    std::optional<ToyLevelRequest> pendingPlay_;  // --play, started once the records are loaded
    Ref<AutoplayBot> autoplay_;
    Ref<AutoplayBot> scriptCutter_;  // a script's cut
    bool autoplayRefused_ = false;   // --autoplay with a --mode that is not a mode
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    long long framesRun_ = 0;
    bool gameBuiltLogged_ = false;
    bool galleryReadyLogged_ = false;
};

}  // namespace bw
