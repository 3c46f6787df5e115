#include "playlists/rate_cap.h"

namespace playlists {

qint64 refresh_rate_limit(std::optional<bool> playback_active, qint64 configured) {
    if (playback_active.has_value() && !*playback_active) return 0;
    return configured;
}

}  // namespace playlists
