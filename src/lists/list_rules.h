// Rules of the saved lists that need no window: the cleaned readers of the
// saved accounts and the last local folder, and how the recent channels,
// favourites and playlist history change (their records are read and
// written in lists/entries). Plain functions, any thread.
#pragma once

#include "config/sources_fwd.h"
#include "core/json.h"
#include "lists/entries.h"

#include <QString>

#include <vector>

namespace lists {

inline constexpr int RECENT_CHANNELS_LIMIT = 10;
inline constexpr int HISTORY_LIMIT = 10;

using core::is_falsy;

// ---- readers ----

// The stored `lastLocalDir` ("~" and "~/..." are the home folder) when it
// is text naming an existing folder; `home` otherwise.
QString last_local_dir(const Json& stored, const QString& home);

// A short label of a source: its name when given; the host (and port) of a
// URL, never its user information; the file name of a path; "Playlist".
QString friendly_source_label(const QString& source, const QString& name);

// ---- recent channels ----

// A new entry: the channel (its name, else the address), and the resume key,
// type and guide context when not empty.
RecentEntry make_recent_entry(const core::ChannelRef& channel, const QString& resume_key, const QString& entry_type,
                              const epg::LiveContext& epg_ctx);

// `recent` with `entry` in front and any older entry of the same address
// dropped, at most RECENT_CHANNELS_LIMIT long.
std::vector<RecentEntry> push_recent_channel(const std::vector<RecentEntry>& recent, RecentEntry entry);

// ---- favourites ----

// "name (category)", or the name alone when the trimmed category is empty;
// the address stands in for an empty name.
QString favorite_label(const FavoriteEntry& entry);

// ---- playlist history ----

// `history` with {url, name} in front and older records of the address
// dropped, at most HISTORY_LIMIT long.
std::vector<HistoryEntry> push_history(const std::vector<HistoryEntry>& history, const QString& url,
                                       const QString& name);

// The display name of a playlist source: the provided name trimmed; the
// saved playlist whose source it is; a name the history already has for it;
// the file name without extension of an existing local file; else "".
QString resolve_playlist_name(const QString& source, const QString& provided_name,
                              const std::vector<config::PlaylistRecord>& saved_playlists,
                              const std::vector<HistoryEntry>& history);

// A history menu entry's text: the name, else the URL, with "&" doubled.
QString history_menu_text(const HistoryEntry& entry);

}  // namespace lists
