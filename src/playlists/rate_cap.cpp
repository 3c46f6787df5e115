#include "playlists/rate_cap.h"

#include <algorithm>

namespace playlists {

qint64 background_rate_limit(const Json& stored) {
    if (stored.is_null()) return PLAYLIST_BACKGROUND_RATE_BPS;
    if (stored.is_boolean()) return PLAYLIST_BACKGROUND_RATE_BPS;
    std::optional<long long> value;
    if (stored.is_string()) {
        // A text must hold a whole number; "2.5" or "fast" fall back.
        bool ok = false;
        const long long n = core::qs(stored.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok) value = n;
    } else {
        value = core::loose_int(stored);
    }
    if (!value) return PLAYLIST_BACKGROUND_RATE_BPS;
    const bool listed = std::ranges::any_of(app::BACKGROUND_RATE_CHOICES, [&](const app::RateChoice& c) {
        return c.bytes_per_second == static_cast<qint64>(*value);
    });
    return listed
               ? static_cast<qint64>(*value)
               : PLAYLIST_BACKGROUND_RATE_BPS;
}

qint64 refresh_rate_limit(std::optional<bool> playback_active, qint64 configured) {
    if (playback_active.has_value() && !*playback_active) return 0;
    return configured;
}

}  // namespace playlists
