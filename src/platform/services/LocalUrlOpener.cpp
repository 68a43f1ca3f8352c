/*
 * Hands the URL to SDL, where 0 means success. True says the system accepted the request, not that
 * a page was loaded.
 */
#include "platform/services/LocalUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace bw {

bool LocalUrlOpener::OpenURL(const std::string& url) {
    if (url.empty()) {
        log::Warning("open URL: no URL given");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warning("open URL: cannot open " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    log::Info("open URL: " + url);
    return true;
}

}  // namespace bw
