#include "app/AppOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace bw {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0;
}

using ValueSetter = std::function<bool(AppOptions&, const std::string&)>;
using FlagSetter = std::function<void(AppOptions&)>;

const std::map<std::string, ValueSetter>& ValueFlags() {
    static const std::map<std::string, ValueSetter> flags = {
        {"--frames",
         [](AppOptions& o, const std::string& v) {
             long long n = 0;
             return ParseNumber(v, n) && n >= 0 && (o.frames = n, true);
         }},
        {"--seconds",
         [](AppOptions& o, const std::string& v) {
             double s = 0;
             return ParseNumber(v, s) && s >= 0 && (o.seconds = s, true);
         }},
        {"--data-dir", [](AppOptions& o, const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--fixed-dt",
         [](AppOptions& o, const std::string& v) {
             float dt = 0;
             return ParseNumber(v, dt) && dt > 0.0f && dt <= 0.25f && (o.frameSeconds = dt, true);
         }},
        {"--script", [](AppOptions& o, const std::string& v) { return !v.empty() && (o.scriptFile = v, true); }},
        {"--screenshot",
         [](AppOptions& o, const std::string& v) { return !v.empty() && (o.screenshotFile = v, true); }},
        {"--window", [](AppOptions& o, const std::string& v) { return ParseSize(v, o.windowWidth, o.windowHeight); }},
        {"--levels",
         [](AppOptions& o, const std::string& v) { return ParseNumber(v, o.autoplayLevels) && o.autoplayLevels > 0; }},
        {"--mode", [](AppOptions& o, const std::string& v) { return !v.empty() && (o.autoplayMode = v, true); }},
        {"--play", [](AppOptions& o, const std::string& v) { return !v.empty() && (o.playToy = v, true); }},
        {"--contact-sheet",
         [](AppOptions& o, const std::string& v) { return !v.empty() && (o.contactSheetFile = v, true); }},
        {"--screen-tour",
         [](AppOptions& o, const std::string& v) { return !v.empty() && (o.screenTourDir = v, true); }},
        {"--export-sounds",
         [](AppOptions& o, const std::string& v) { return !v.empty() && (o.exportSoundsDir = v, true); }},
    };
    return flags;
}

const std::map<std::string, FlagSetter>& BoolFlags() {
    static const std::map<std::string, FlagSetter> flags = {
        {"--headless", [](AppOptions& o) { o.headless = true; }},
        {"--fullscreen", [](AppOptions& o) { o.fullscreen = true; }},
        {"--autoplay", [](AppOptions& o) { o.autoplay = true; }},
        {"--skip-intro", [](AppOptions& o) { o.skipIntro = true; }},
        {"--fps", [](AppOptions& o) { o.showFrameRate = true; }},
        {"--help", [](AppOptions& o) { o.showHelp = true; }},
        {"-h", [](AppOptions& o) { o.showHelp = true; }},
    };
    return flags;
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto flag = BoolFlags().find(arg); flag != BoolFlags().end()) {
            flag->second(parsed.options);
            continue;
        }
        auto valued = ValueFlags().find(arg);
        if (valued == ValueFlags().end()) {
            parsed.error = "unknown argument \"" + arg + "\"";
            return parsed;
        }
        if (i + 1 >= args.size() || !valued->second(parsed.options, args[i + 1])) {
            parsed.error = "bad or missing value for " + arg;
            return parsed;
        }
        ++i;
    }
    return parsed;
}

const char* AppUsage() {
    return "usage: brindlewick [options]\n"
           "  --headless               run without a window or sound device, on a simulated clock\n"
           "  --frames N               stop after N frames\n"
           "  --seconds S              stop after S seconds (simulated when headless)\n"
           "  --fixed-dt DT            step of the simulated clock in seconds (default 0.0166)\n"
           "  --data-dir DIR           keep records, preferences and icons in DIR\n"
           "  --script FILE            drive the game from a script (wait, tap, type, drag, key, screenshot, dump)\n"
           "  --screenshot FILE        render off-screen and write the last frame as PNG\n"
           "  --window WxH             window size in pixels (default 720x1280)\n"
           "  --fullscreen             full-screen window\n"
           "  --autoplay               let the bot play (with --levels N, --mode MODE)\n"
           "  --play MODE:INDEX        start a level with a toy (developer flag)\n"
           "  --skip-intro             start in the game scene, without the loading scene (developer flag)\n"
           "  --fps                    show the frame rate in a corner (developer flag)\n"
           "  --export-sounds DIR      write every sound of the game as DIR/NAME.wav and exit\n"
           "  --contact-sheet FILE     render every toy, knife, table and sky into one PNG and exit\n"
           "  --screen-tour DIR        picture every screen into DIR as a new player reaches it, check each\n"
           "                           screen's layout, and exit (1 when a control is misplaced)\n";
}

}  // namespace bw
