#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// What the command line asked for. See README.md for the flags.
struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;    // stop after this many frames
    std::optional<double> seconds;      // stop after this much simulated (headless) or real time
    std::string dataDir;                // empty: the platform's per-user folder
    float frameSeconds = 1.0f / 60.0f;  // the simulated clock's step in headless runs
    std::string scriptFile;
    std::string screenshotFile;
    int windowWidth = 720;
    int windowHeight = 1280;
    bool fullscreen = false;
    bool autoplay = false;
    int autoplayLevels = 1;
    std::string autoplayMode;
    std::string playToy;     // MODE:INDEX
    bool skipIntro = false;  // straight into the game scene, without the start-up scene
    bool showFrameRate = false;
    std::string exportSoundsDir;
    std::string contactSheetFile;
    std::string screenTourDir;     // --screen-tour: a picture of every screen into this folder, and the layout check
    std::optional<uint32_t> seed;  // of the shared random generator; drawn from the clock when not given
    bool showHelp = false;
    // Measure how fast the machine draws even without a player in a window (the sampler's own tests);
    // otherwise only a plain windowed run measures.
    bool measureFrameRate = false;
    // Headless runs make their off-screen renderer (icons, screenshots) on a thread while they start, so
    // that the first picture does not wait for it; a run that takes none may skip it.
    bool prepareOffscreenRenderer = true;
};

// The longest run --seconds accepts and the finest clock step --fixed-dt accepts, so that a run always ends.
inline constexpr double kMaxRunSeconds = 7.0 * 24.0 * 3600.0;
inline constexpr float kMinFrameSeconds = 1.0e-4f;
inline constexpr float kMaxFrameSeconds = 0.25f;

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the arguments were understood
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();

}  // namespace bw
