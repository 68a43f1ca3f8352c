/*
 * Parses the command line, then either does one short job and exits or runs the game. A bad
 * command line prints its error and the usage to stderr and returns 2. Help, sound export and the
 * contact sheet are tried in that order, and each returns before a GameApp is made.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BrowserLoop.h"
#include "app/ContactSheet.h"
#include "app/GameApp.h"
#include "app/Version.h"
#include "content/sounds/ExportSounds.h"
#include "platform/core/Allocator.h"

int main(int argc, char** argv) {
    bw::TuneAllocator();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bw::ParsedOptions parsed = bw::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), bw::AppUsage());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::printf("%s\n%s", bw::VersionText(), bw::AppUsage());
        return 0;
    }
    if (!parsed.options.exportSoundsDir.empty()) return bw::ExportSounds(parsed.options.exportSoundsDir);
    if (!parsed.options.contactSheetFile.empty()) return bw::WriteContactSheet(parsed.options.contactSheetFile);
#ifdef __EMSCRIPTEN__
    // The page drives the frames; main() returns and the game goes on.
    auto app = std::make_unique<bw::GameApp>(parsed.options);
    app->Start();
    int exitCode = 0;
    // With no window, or when BeginRun declines, an exit code still at 0 becomes 1, so this path
    // cannot report success.
    if (!app->windowed() || !app->BeginRun(exitCode)) return exitCode != 0 ? exitCode : 1;
    bw::RunInBrowser(std::move(app));
    return 0;
#else
    bw::GameApp app(parsed.options);
    app.Start();
    return app.Run();
#endif
}
