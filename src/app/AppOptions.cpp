/*
 * Turns the command line into an options record by looking each argument up in two tables: one of
 * flags that stand alone and one of flags that take a value. Each table entry carries the small
 * function that writes its setting, so the parsing loop knows no flag by name. Value entries also
 * carry the wording of what they expect, which goes into the error message. Reading stops at the
 * first problem, and a non-empty error is the sole sign of failure, so it has to be checked before
 * the options are used.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace bw {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // The whole text must be consumed, so "12abc" and an empty string both fail. With "12abc",
    // though, `out` has already become 12 by then, which is why callers that must keep the old
    // setting parse into a local first.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A finite number from lo to hi; "inf", "nan" and out-of-range values are refused.
template <class T>
bool ParseInRange(const std::string& text, T lo, T hi, T& out) {
    T value{};
    // NaN compares false against both bounds, so the range checks alone would let it through; the
    // finite check stops it. Both bounds are themselves accepted.
    if (!ParseNumber(text, value) || !std::isfinite(static_cast<double>(value)) || value < lo || value > hi) {
        return false;
    }
    out = value;
    return true;
}

// Splits at the first lower-case x: "720x1280" gives 720 and 1280, while "720x12x80" fails because
// "12x80" is not a whole number. On failure `w` or `h` may already be overwritten.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0;
}

using ValueSetter = std::function<bool(AppOptions&, const std::string&)>;
using FlagSetter = std::function<void(AppOptions&)>;

// How a flag's value is read, and what it must be for the message when it is not.
struct ValueFlag {
    ValueSetter set;
    std::string expected;
};

// An empty value is refused, as an empty field means the option was not given.
bool SetText(std::string& field, const std::string& value) {
    field = value;
    return !value.empty();
}

const std::map<std::string, ValueFlag>& ValueFlags() {
    // The cast to a whole number keeps decimals out of the message, which reads "from 0 to
    // 604800". This string has to be initialised before the table that copies it.
    static const std::string kSecondsRange = "from 0 to " + std::to_string(static_cast<long long>(kMaxRunSeconds));
    static const std::map<std::string, ValueFlag> flags = {
        {"--frames",
         {[](AppOptions& o, const std::string& v) {
              long long n = 0;
              // The comma expression assigns only after both checks pass and then yields true, so
              // "-1" leaves `frames` unset.
              return ParseNumber(v, n) && n >= 0 && (o.frames = n, true);
          },
          "a whole number of frames, 0 or more"}},
        {"--seconds",
         {[](AppOptions& o, const std::string& v) {
              double s = 0;
              return ParseInRange(v, 0.0, kMaxRunSeconds, s) && (o.seconds = s, true);
          },
          "a number of seconds " + kSecondsRange}},
        {"--data-dir", {[](AppOptions& o, const std::string& v) { return SetText(o.dataDir, v); }, "a folder"}},
        {"--fixed-dt",
         {[](AppOptions& o, const std::string& v) {
              return ParseInRange(v, kMinFrameSeconds, kMaxFrameSeconds, o.frameSeconds);
          },
          "a step in seconds from 0.0001 to 0.25"}},
        {"--script", {[](AppOptions& o, const std::string& v) { return SetText(o.scriptFile, v); }, "a file"}},
        {"--screenshot", {[](AppOptions& o, const std::string& v) { return SetText(o.screenshotFile, v); }, "a file"}},
        {"--window",
         {[](AppOptions& o, const std::string& v) { return ParseSize(v, o.windowWidth, o.windowHeight); },
          "WIDTHxHEIGHT in pixels"}},
        {"--levels",
         {[](AppOptions& o, const std::string& v) { return ParseNumber(v, o.autoplayLevels) && o.autoplayLevels > 0; },
          "a whole number of levels, 1 or more"}},
        {"--mode", {[](AppOptions& o, const std::string& v) { return SetText(o.autoplayMode, v); }, "a game mode"}},
        {"--play", {[](AppOptions& o, const std::string& v) { return SetText(o.playToy, v); }, "MODE:INDEX"}},
        {"--contact-sheet",
         {[](AppOptions& o, const std::string& v) { return SetText(o.contactSheetFile, v); }, "a file"}},
        {"--screen-tour",
         {[](AppOptions& o, const std::string& v) { return SetText(o.screenTourDir, v); }, "a folder"}},
        {"--export-sounds",
         {[](AppOptions& o, const std::string& v) { return SetText(o.exportSoundsDir, v); }, "a folder"}},
        {"--seed",
         {[](AppOptions& o, const std::string& v) {
              uint32_t seed = 0;
              // Parsing into an unsigned type refuses a minus sign, and a number above the stated
              // maximum fails as out of range instead of wrapping.
              return ParseNumber(v, seed) && (o.seed = seed, true);
          },
          "a whole number from 0 to 4294967295"}},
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

// `args` must not include the program name, which would be reported as an unknown argument. Names
// match exactly, so "--frames=10" is unknown too. When a flag is repeated, the later one wins.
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
        // Without this check a value flag at the end of the line would read past the list.
        if (i + 1 >= args.size()) {
            parsed.error = arg + " needs a value: " + valued->second.expected;
            return parsed;
        }
        // The next argument is taken as the value whatever it looks like: "--script --fps" sets
        // the script file to "--fps" and leaves the frame rate display off.
        if (!valued->second.set(parsed.options, args[i + 1])) {
            parsed.error = "bad value \"" + args[i + 1] + "\" for " + arg + ": expected " + valued->second.expected;
            return parsed;
        }
        // Steps over the value just used. For "--frames 10 --fps", `i` goes from 0 to 1 here and
        // the loop moves it on to 2, the next flag.
        ++i;
    }
    return parsed;
}

// This text is kept by hand apart from the two tables, so a new or changed flag has to be edited
// in both places. The returned pointer is to a string literal and must not be freed.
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
           "                           screen's layout, and exit (1 when a control is misplaced)\n"
           "  --seed N                 seed of the random draws, to repeat a run (default: from the clock)\n";
}

}  // namespace bw
