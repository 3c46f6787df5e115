#include "area/video_state.h"

#include "player/mpv_widget.h"

namespace window {

bool placeholder_due(const player::MPVWidget* video, bool multiview) {
    if (multiview) return false;
    if (video == nullptr) return true;
    // What the player last said: the rule is polled while the pointer moves,
    // and asking the player would wait for its core, which a screenshot or a
    // stream being opened holds for long.
    const bool active = !video->observed(u"path").toString().isEmpty();
    return !(active || video->playback_started);
}

}  // namespace window
