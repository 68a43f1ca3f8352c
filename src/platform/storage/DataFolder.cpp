/*
 * Holds one data folder for the whole process behind a mutex. Path settles on the platform's
 * folder at first use unless Set came earlier, and makes sure it exists on each call. Changed
 * queues a write-back in a browser build and does nothing elsewhere.
 */
#include "platform/storage/DataFolder.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <mutex>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace bw {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path PlatformDefault() {
    char* pref = SDL_GetPrefPath("Brindlewick", "Brindlewick");
    if (pref == nullptr) {
        std::filesystem::path fallback = std::filesystem::current_path() / "BrindlewickData";
        log::Warning("No per-user data folder (" + std::string(SDL_GetError()) + "); using " + fallback.string());
        return fallback;
    }
    std::filesystem::path folder(pref);
    // SDL allocated the string, so SDL frees it, once the path holds its own copy.
    SDL_free(pref);
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::lock_guard lock(Mutex());
    // The default is kept after the first lookup, so a later change of working directory does not
    // move the fallback.
    if (!Chosen()) Chosen() = PlatformDefault();
    std::error_code error;
    std::filesystem::create_directories(*Chosen(), error);
    // Only logged: the caller still gets the path.
    if (error) log::Error("Cannot create data folder " + Chosen()->string() + ": " + error.message());
    return *Chosen();
}

void DataFolder::Set(const std::filesystem::path& folder) {
    std::lock_guard lock(Mutex());
    Chosen() = folder;
}

void DataFolder::Changed() {
#ifdef __EMSCRIPTEN__
    // The page's file system and its IndexedDB live on the browser's main thread.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.bwPersistData) Module.bwPersistData();
    });
#endif
}

}  // namespace bw
