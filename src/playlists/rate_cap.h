// The speed cap of background downloads while something plays: the
// configured rate (one of a fixed list) and the cap in force now.
#pragma once

#include "app_base/constants.h"
#include "core/json.h"

#include <QString>

#include <array>
#include <optional>

namespace playlists {

inline constexpr qint64 PLAYLIST_BACKGROUND_RATE_BPS = app::PLAYLIST_BACKGROUND_RATE_BPS;  // 2 MB/s
inline constexpr int REFRESH_RATE_TIMER_MS = 5000;

// The configured cap from the stored backgroundRateBps (null when absent):
// a listed rate is kept, anything else gives PLAYLIST_BACKGROUND_RATE_BPS.
qint64 background_rate_limit(const Json& stored);

// The cap in force: 0 while nothing plays; the configured cap while
// something plays or when the playback test failed (nullopt).
qint64 refresh_rate_limit(std::optional<bool> playback_active, qint64 configured);

}  // namespace playlists
