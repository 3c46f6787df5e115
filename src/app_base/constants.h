// The program-wide constants: names, version, network time-outs, cache and
// worker limits, interface timings and sizes, reload policies. They never
// change while the program runs; user settings take their defaults from here.
// Texts are QLatin1StringView, which converts to QString where one is needed.
#pragma once

#include "platform/site.h"

#include <QString>

#include <array>
#include <cstdint>

namespace app {

using namespace Qt::StringLiterals;

// Name of the program's own folder inside the user's video and picture folders.
inline constexpr QLatin1StringView MEDIA_FOLDER_NAME = "Quarvo Player"_L1;
// Name the same media folder had in earlier versions; its contents move over.
inline constexpr QLatin1StringView LEGACY_MEDIA_FOLDER_NAME = "TAVRIN"_L1;

// DEBUG (QUARVO_DEBUG == "1" at start) lives in app/diagnostics.h.

// User agent of the account-information request to an Xtream server.
inline constexpr QLatin1StringView XTREAM_USER_AGENT = "IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"_L1;
// Default of the setting defaultPlaylistUserAgent.
inline constexpr QLatin1StringView DEFAULT_PLAYLIST_USER_AGENT = XTREAM_USER_AGENT;

struct Timeouts {
    int connect_secs;
    int read_secs;
};
// Playlist downloads of the TV guide window and of the channel picker.
inline constexpr Timeouts M3U_PLAYLIST_DOWNLOAD_TIMEOUT{15, 180};
inline constexpr int XTREAM_CATEGORY_ITEMS_TIMEOUT = 30;  // seconds

// Guide indices held in memory at most.
inline constexpr int EPG_INDEX_CACHE_MAX = 2;
inline constexpr int PLAYLIST_CACHE_MAX_AGE_DAYS = 7;
inline constexpr std::int64_t PLAYLIST_CACHE_MAX_TOTAL_BYTES = 2147483648;  // 2 GiB
// Default speed cap of background playlist and guide downloads while a
// channel plays (bytes per second); default of backgroundRateBps.
inline constexpr std::int64_t PLAYLIST_BACKGROUND_RATE_BPS = 2097152;

struct RateChoice {
    std::int64_t bytes_per_second;  // 0: no limit
    QLatin1StringView label;        // empty for "no limit", which the preferences show translated
};
// The speed caps the preferences offer; labels count in units of 1,024.
inline constexpr std::array<RateChoice, 14> BACKGROUND_RATE_CHOICES{{
    {262144, "256 KB/s"_L1},
    {524288, "512 KB/s"_L1},
    {786432, "768 KB/s"_L1},
    {1048576, "1 MB/s"_L1},
    {2097152, "2 MB/s"_L1},
    {3145728, "3 MB/s"_L1},
    {4194304, "4 MB/s"_L1},
    {5242880, "5 MB/s"_L1},
    {6291456, "6 MB/s"_L1},
    {7340032, "7 MB/s"_L1},
    {8388608, "8 MB/s"_L1},
    {9437184, "9 MB/s"_L1},
    {10485760, "10 MB/s"_L1},
    {0, {}},
}};

inline constexpr int EPG_CACHE_ORPHAN_MAX_AGE_DAYS = 7;
inline constexpr int EPG_CACHE_MAX_AGE_DAYS = 30;
inline constexpr int EPG_MAX_CONCURRENT_DOWNLOADS = 2;
inline constexpr int EPG_MAX_CONCURRENT_INDEXERS = 1;
// Guide readers pause for 1 ms at every 4,000th XML element.
inline constexpr int EPG_INDEX_YIELD_EVERY = 4000;
// Programmes ending before local midnight this many days back are dropped.
inline constexpr int EPG_KEEP_HISTORY_DAYS = 1;
// Delay before the one-time automatic guide update after a source loaded.
inline constexpr int EPG_STARTUP_SWEEP_DELAY_MS = 15000;
// Whether the main window starts the interface stall watchdog.
inline constexpr bool STALL_WATCHDOG = true;
inline constexpr int CURSOR_HIDE_DELAY_MS = 3000;
inline constexpr int SEARCH_RESULT_LIMIT = 500;

// Extensions stripped from the last path segment to get a stream id, in the
// order they are tried.
inline constexpr std::array<QLatin1StringView, 11> STREAM_URL_EXTENSIONS{
    ".ts"_L1, ".m3u8"_L1, ".mp4"_L1, ".mkv"_L1, ".avi"_L1, ".mov"_L1,
    ".m4v"_L1, ".mpg"_L1, ".mpeg"_L1, ".flv"_L1, ".wmv"_L1,
};
// A digits-only search at least this long also matches by stream id.
inline constexpr int SEARCH_ID_MIN_DIGITS = 3;

// Channel logo size in channel list rows.
inline constexpr int CHANNEL_ICON_W = 48;
inline constexpr int CHANNEL_ICON_H = 28;

inline constexpr QLatin1StringView PLAYER_NAME = "Quarvo Player"_L1;
inline constexpr QLatin1StringView VERSION = "1.31.1"_L1;
// The online manual on the maker's site (a build setting); help dots append "#" and a section anchor.
inline constexpr QLatin1StringView MANUAL_URL = "https://" TAVRIN_SITE_HOST "/manual"_L1;
// Added to website links opened from the macOS app-store build.
inline constexpr QLatin1StringView STORE_LINK_QUERY = "from=mas"_L1;

// THIRD_PARTY_COMPONENTS and MAC_THIRD_PARTY_COMPONENTS live in app/notices.h.

// Allowed values of playlistReloadPolicy and epgReloadPolicy.
inline constexpr std::array<QLatin1StringView, 5> RELOAD_POLICY_KEYS{
    "startup"_L1, "6h"_L1, "12h"_L1, "24h"_L1, "manual"_L1,
};
inline constexpr QLatin1StringView DEFAULT_RELOAD_POLICY = "24h"_L1;

// The redaction patterns are in app/diagnostics.h (redact_patterns()).

}  // namespace app
