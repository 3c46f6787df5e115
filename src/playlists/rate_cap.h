// The speed cap of background downloads while something plays: the cap in
// force now, from the configured rate (one of a fixed list).
#pragma once

#include "app_base/constants.h"
#include "core/json.h"

#include <QString>

#include <array>
#include <optional>

namespace playlists {

inline constexpr qint64 PLAYLIST_BACKGROUND_RATE_BPS = app::PLAYLIST_BACKGROUND_RATE_BPS;  // 2 MB/s
inline constexpr int REFRESH_RATE_TIMER_MS = 5000;

// The configured cap is the settings' (config::GeneralSettings::background_rate_limit).

// The cap in force: 0 while nothing plays; the configured cap while
// something plays or when the playback test failed (nullopt).
qint64 refresh_rate_limit(std::optional<bool> playback_active, qint64 configured);

}  // namespace playlists
