#include "pip/wm_fullscreen.h"

namespace pip {

void WmFullscreenWatch::requested(bool fullscreen) {
    wanted_ = fullscreen;
    granted_ = false;
}

bool WmFullscreenWatch::reported(bool fullscreen) {
    if (!wanted_) return false;
    if (fullscreen) {
        granted_ = true;
        return false;
    }
    if (!granted_) return false;
    // Taken away after it was granted: our request stands no more.
    wanted_ = false;
    granted_ = false;
    return true;
}

}  // namespace pip
