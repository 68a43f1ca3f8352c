/*
 * Passes the toy menus' calls on to functions that other components fill in, so a menu can call a
 * seam before anything is attached to it. Calls without arguments share Run, while
 * CheckForLowShadows makes the same test itself because it has a value to hand over.
 */
#include "customise/ToyMenuSeams.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace bw {

void ToyMenuSeams::CheckForLowShadows(bool enable) const {
    if (checkForLowShadows) {
        checkForLowShadows(enable);
    } else {
        Unwired("checkForLowShadows");
    }
}

void ToyMenuSeams::ShowHowToPaint() const { Run(showHowToPaint, "showHowToPaint"); }
void ToyMenuSeams::DonePainting() const { Run(donePainting, "donePainting"); }
void ToyMenuSeams::CancelPainting() const { Run(cancelPainting, "cancelPainting"); }

void ToyMenuSeams::Run(const std::function<void()>& seam, const char* name) const {
    if (seam) {
        seam();
    } else {
        Unwired(name);
    }
}

void ToyMenuSeams::Unwired(const char* seam) const {
    // Names are compared by their text, and the list is mutable so that these const calls can
    // remember what was reported.
    if (std::find(reported_.begin(), reported_.end(), seam) != reported_.end()) return;
    reported_.emplace_back(seam);
    log::Info(std::string("Toy menus: '") + seam + "' is not wired yet, nothing done");
}

}  // namespace bw
