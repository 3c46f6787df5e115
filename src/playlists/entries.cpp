#include "playlists/entries.h"

#include "config/sources.h"
#include "playlists/guide_sources.h"

#include <QDateTime>


namespace playlists {

EpgSettings epg_settings_of(const config::PlaylistRecord& entry) {
    // A guide URL that is not a text (a hand-edited file) reads as none.
    return EpgSettings{.epg_url = entry.epg_url.trimmed(),
                       .epg_auto = entry.epg_auto,
                       .epg_offset = offset_hours_of(entry.epg_offset)};
}

QString cut_error_text(const QString& text) { return text.left(CACHE_ERROR_TEXT_LIMIT); }

void record_cache_success(config::PlaylistRecord& entry, qint64 size_bytes, qint64 channel_count,
                          const QString& local_time) {
    entry.cache = {.size = size_bytes, .channels = channel_count, .last_update = local_time, .last_error = QString()};
}

void record_cache_error(config::PlaylistRecord& entry, const QString& error_text) {
    entry.cache.last_error = cut_error_text(error_text);
}

Json entry_from_import(const ImportResult& r, const QString& value) {
    Json entry = Json::object();
    entry["mode"] = r.from_file ? "file" : "url";
    entry["value"] = core::ss(value);
    entry["epg_url"] = core::ss(r.epg_url);
    entry["epg_auto"] = r.epg_auto;
    entry["epg_offset"] = r.epg_offset;
    entry.update(config::network_choices_json(r.network));
    return entry;
}

QString status_time_text(const QDateTime& local) {
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace playlists
