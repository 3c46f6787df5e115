#include "area/video_state.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"

namespace window {

bool placeholder_due(const player::MPVWidget* video, bool multiview) {
    if (multiview) return false;
    if (video == nullptr) return true;
    bool active = false;
    if (video->player != nullptr) active = !video->player->get_string(QStringLiteral("path")).value_or(QString()).isEmpty();
    return !(active || video->playback_started);
}

}  // namespace window
