// Rules of the saved lists that need no window: the cleaned readers of the
// saved accounts and the last local folder, and the stored forms of the
// recent channels, favourites and playlist history (reading tolerates older
// forms and drops what it cannot use). Plain functions, any thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <functional>

namespace lists {

inline constexpr int RECENT_CHANNELS_LIMIT = 10;
inline constexpr int HISTORY_LIMIT = 10;

using core::is_falsy;

// ---- readers ----

// The usable saved Xtream accounts (server, user name and password all
// present and not false), each rebuilt with the known fields in a fixed
// order and defaults for absent ones; anything but a list gives [].
Json clean_xtream_accounts(const Json& stored);

// The stored `lastLocalDir` ("~" and "~/..." are the home folder) when it
// is text naming an existing folder; `home` otherwise.
QString last_local_dir(const Json& stored, const QString& home);

// A short label of a source: its name when given; the host (and port) of a
// URL, never its user information; the file name of a path; "Playlist".
QString friendly_source_label(const QString& source, const QString& name);

// ---- recent channels ----

// The stored list read back: {url, name} records, with the category when one
// was stored (older plain texts count), no empty or repeated URL, at most
// RECENT_CHANNELS_LIMIT.
Json normalize_recent_channels(const Json& stored);

// A new entry: the name (the URL when empty), the URL, and the resume key,
// type and guide context when not empty.
Json make_recent_entry(const QString& name, const QString& url, const Json& resume_key, const Json& entry_type,
                       const Json& epg_ctx);

// `recent` with `entry` in front and any older entry of the same URL
// dropped, at most RECENT_CHANNELS_LIMIT long.
Json push_recent_channel(const Json& recent, const Json& entry);

// The list as it is written: a guide context's account without its password.
Json recent_channels_for_storage(const Json& recent);

// The shown name of a recent entry: its name, else its URL, trimmed.
QString recent_display_name(const Json& entry);

// ---- favourites ----

// The stored list read back as {url, name, category, logo} records; plain
// texts count, `title` stands in for a missing name; the first of a URL wins.
Json normalize_favorites(const Json& stored);

// "name (category)", or the name alone when the trimmed category is empty;
// the URL stands in for an empty name.
QString favorite_label(const Json& entry);

// ---- playlist history ----

// {url, name} records from any stored list: texts are URLs without a name,
// records without a URL and repeated URLs are dropped; no length limit.
Json normalize_history(const Json& raw);

// `history` with {url, name} in front and older records of the URL dropped,
// at most HISTORY_LIMIT long.
Json push_history(const Json& history, const QString& url, const QString& name);

// The display name of a playlist source: the provided name trimmed; the
// saved playlist whose source it is; a name the history already has for it;
// the file name without extension of an existing local file; else "".
QString resolve_playlist_name(const QString& source, const QString& provided_name, const Json& saved_playlists,
                              const Json& history, const std::function<QString(const Json&)>& entry_source);

// A history menu entry's text: the name, else the URL, with "&" doubled.
QString history_menu_text(const Json& entry);

}  // namespace lists
