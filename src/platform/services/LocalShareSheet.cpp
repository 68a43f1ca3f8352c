#include "platform/services/LocalShareSheet.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace bw {

// Each path posts one result and returns, so the caller hears back even when nothing was copied.
// SDL returns 0 for success, and its error text is read straight after the failed call.
void LocalShareSheet::Share(const std::string& text, Completion completion) {
    if (text.empty()) {
        log::Warning("share: nothing to share");
        PostShareResult(std::move(completion), kCancelled);
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log::Warning(std::string("share: cannot copy to the clipboard (") + SDL_GetError() + ")");
        PostShareResult(std::move(completion), kCancelled);
        return;
    }
    log::Info("share: copied to the clipboard: " + text);
    PostShareResult(std::move(completion), kShared);
}

}  // namespace bw
