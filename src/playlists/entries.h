// Saved playlist entries (the values of the savedPlaylists map): the guide
// settings of an entry as read into its record (config::read_playlist reads
// every entry, older forms included), the cache-status fields the opening
// road sets on the record and the entry a new import stores. Pure functions; the
// caller owns the settings object and stores what changed.
#pragma once

#include "config/sources_fwd.h"
#include "core/json.h"
#include "playlists/import_rules.h"

#include <QString>

namespace playlists {

// Longest error text kept in cache_last_error.
inline constexpr int CACHE_ERROR_TEXT_LIMIT = 300;

struct EpgSettings {
    QString epg_url;
    bool epg_auto = true;
    int epg_offset = 0;
    friend bool operator==(const EpgSettings&, const EpgSettings&) = default;
};

// Guide URL (trimmed), automatic flag (default true) and hour offset (loose
// whole number, 0 for empty values) of a saved playlist; a plain address
// entry has the defaults.
EpgSettings epg_settings_of(const config::PlaylistRecord& entry);

// Sets the success fields of the cache status (written, when new, in the
// order cache_size, cache_channels, cache_last_update, cache_last_error "").
void record_cache_success(config::PlaylistRecord& entry, qint64 size_bytes, qint64 channel_count,
                          const QString& local_time);

// Sets cache_last_error, cut to its first CACHE_ERROR_TEXT_LIMIT characters.
// The caller passes a text with credentials already masked.
void record_cache_error(config::PlaylistRecord& entry, const QString& error_text);

// The text stored for a cache error: at most CACHE_ERROR_TEXT_LIMIT characters.
QString cut_error_text(const QString& text);

// A new saved entry from an import-dialog result, with the seven settings
// fields in their fixed order; `value` is the URL or the path of the stored
// copy.
Json entry_from_import(const ImportResult& import_result, const QString& value);

// "%Y-%m-%d %H:%M:%S" of a local time, as the status fields store it.
QString status_time_text(const QDateTime& local);

}  // namespace playlists
