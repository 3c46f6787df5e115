// The top-level keys of config.json, the loose readers that every part of the
// program uses on them, and the general settings read as one record. The
// store validates nothing: a missing or ill-typed value falls back to the
// reader's default here, and the value in the file stays as it was. Pure
// functions over a settings object; any thread.
#pragma once

#include "app_base/constants.h"
#include "core/json.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace config {

namespace keys {
// Sources and what was open last.
inline constexpr std::string_view SAVED_PLAYLISTS = "savedPlaylists";
inline constexpr std::string_view XTREAM_ACCOUNTS = "xtreamAccounts";
inline constexpr std::string_view LAST_PLAYLIST_TYPE = "lastPlaylistType";
inline constexpr std::string_view LAST_PLAYLIST_URL = "lastPlaylistURL";
inline constexpr std::string_view LAST_XTREAM_ACCOUNT = "lastXtreamAccount";
inline constexpr std::string_view LAST_CHANNEL = "lastChannel";
inline constexpr std::string_view LAST_MULTI_VIEW = "lastMultiView";
inline constexpr std::string_view LAST_LOCAL_DIR = "lastLocalDir";
inline constexpr std::string_view STARTUP_ACTION = "startupAction";
inline constexpr std::string_view CHANNEL_PICKER_LAST_SOURCE = "channelPickerLastSource";
// Playback and recording.
inline constexpr std::string_view VOLUME = "volume";
inline constexpr std::string_view MUTED = "muted";
inline constexpr std::string_view RESUME_POSITIONS = "resumePositions";
inline constexpr std::string_view RECORD_ENABLED = "recordEnabled";
inline constexpr std::string_view LOW_LATENCY_RECORDING = "lowLatencyRecording";
inline constexpr std::string_view SHOW_RECORD_INDICATOR = "showRecordIndicator";
inline constexpr std::string_view DEINTERLACE_ENABLED = "deinterlaceEnabled";
inline constexpr std::string_view XTREAM_LIVE_EXTENSION = "xtreamLiveExtension";
// Lists and parental control.
inline constexpr std::string_view FAVORITES = "favorites";
inline constexpr std::string_view FAVORITE_CATEGORIES = "favoriteCategories";
inline constexpr std::string_view XTREAM_FAVORITE_CATEGORIES = "xtreamFavoriteCategories";
inline constexpr std::string_view CATEGORY_SORT_ORDER = "categorySortOrder";
inline constexpr std::string_view CHANNEL_SORT_ORDER = "channelSortOrder";
inline constexpr std::string_view WATCH_LATER = "watchLater";
inline constexpr std::string_view RECENT_CHANNELS = "recentChannels";
inline constexpr std::string_view PLAYLIST_HISTORY = "playlistHistory";
inline constexpr std::string_view PARENTAL_PIN = "parentalPin";
// Whether a PIN was set: no secret, only what tells a PIN the credential
// store lost from no PIN at all.
inline constexpr std::string_view PARENTAL_PIN_SET = "parentalPinSet";
inline constexpr std::string_view PROTECTED_CATEGORIES = "protectedCategories";
// Appearance, language, network and refresh.
inline constexpr std::string_view THEME = "theme";
inline constexpr std::string_view LANGUAGE = "language";
inline constexpr std::string_view PROXY_SETTINGS = "proxySettings";
inline constexpr std::string_view SAVED_PROXIES = "savedProxies";
inline constexpr std::string_view DEFAULT_PLAYLIST_USER_AGENT = "defaultPlaylistUserAgent";
inline constexpr std::string_view DEFAULT_EPG_OFFSET = "defaultEpgOffset";
inline constexpr std::string_view EPG_RELOAD_POLICY = "epgReloadPolicy";
inline constexpr std::string_view PLAYLIST_RELOAD_POLICY = "playlistReloadPolicy";
inline constexpr std::string_view BACKGROUND_RATE_BPS = "backgroundRateBps";
// Kept by the store itself.
inline constexpr std::string_view RESTART_REQUEST = "restartRequest";
}  // namespace keys

// Values of startupAction.
namespace startup {
inline constexpr QLatin1StringView NONE{"none"};
inline constexpr QLatin1StringView LAST_PLAYLIST{"lastPlaylist"};
inline constexpr QLatin1StringView LAST_CHANNEL{"lastChannel"};
inline constexpr QLatin1StringView LAST_MULTI_VIEW{"lastMultiView"};
inline constexpr QLatin1StringView LAST_STREAM{"lastStream"};  // older name of lastChannel, never written
}  // namespace startup

// The stored object when the value is one, else a new empty object.
Json read_dict(const Json& settings, std::string_view key);
// The stored array when the value is one, else a new empty array.
Json read_list(const Json& settings, std::string_view key);
// A bool as it is; a text is true exactly when its lower-case form is "1",
// "true", "yes" or "on" (no trimming); anything else by its truth (null, zero,
// empty arrays and objects are false). An absent key gives `fallback`.
bool read_bool(const Json& settings, std::string_view key, bool fallback = false);
// The value as a double (numbers, true/false as 1/0, numeric text with blanks
// around it); `fallback` unchanged when absent or not convertible.
std::optional<double> read_number(const Json& settings, std::string_view key,
                                  std::optional<double> fallback = std::nullopt);
// The text of a key when it is a text, else `fallback`.
QString read_text(const Json& settings, std::string_view key, const QString& fallback = {});

// The general settings: the loose single values that areas read by name,
// read in one pass whenever the settings are read or change. Each member
// holds its default until the file gives a usable value.
struct GeneralSettings {
    // defaultEpgOffset in hours; 0 when it is not a whole number.
    int epg_offset = 0;
    // defaultPlaylistUserAgent trimmed; the built-in agent when absent, not text or blank.
    QString playlist_user_agent = QString(app::DEFAULT_PLAYLIST_USER_AGENT);
    // epgReloadPolicy / playlistReloadPolicy: one of the five policies, else "24h".
    QString epg_reload_policy = QString(app::DEFAULT_RELOAD_POLICY);
    QString playlist_reload_policy = QString(app::DEFAULT_RELOAD_POLICY);
    // backgroundRateBps when it is one of the offered caps (0: no limit), else 2097152.
    std::int64_t background_rate_limit = app::PLAYLIST_BACKGROUND_RATE_BPS;
    // theme as stored, settled later by set_theme: "light" when absent or null,
    // a number or bool as its text, a list or map as empty.
    QString theme = QStringLiteral("light");
    // language as stored, a number or bool as its text; "en" when absent, null, a list or a map.
    QString language = QStringLiteral("en");
    // xtreamLiveExtension as text; "ts" when absent or empty (null, false, 0, a blank text).
    QString xtream_live_extension = QStringLiteral("ts");
    // startupAction as stored, "lastPlaylist" when absent, empty when not text.
    QString startup_action = QString(startup::LAST_PLAYLIST);
    // restartRequest as seconds; 0 when missing or false-like; nullopt for a
    // value that is not a number.
    std::optional<double> restart_request = 0.0;

    bool operator==(const GeneralSettings&) const = default;
};

GeneralSettings read_general(const Json& settings);

// What set_startup_action stores: "lastStream" becomes "lastChannel", values
// outside the four choices become "none".
QString normalize_startup_action(const QString& mode);

}  // namespace config
