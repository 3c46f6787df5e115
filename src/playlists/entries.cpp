#include "playlists/entries.h"

#include "playlists/guide_sources.h"

#include <QDateTime>


namespace playlists {

namespace {

QString text_member(const Json& map, const char* key) {
    const Json& v = core::member(map, key);
    return v.is_string() ? core::qs(v.get<std::string>()) : QString();
}

}  // namespace

QString entry_source(const Json& entry) {
    if (entry.is_object()) {
        for (const char* key : {"value", "url", "path"}) {
            const QString text = text_member(entry, key);
            if (!text.isEmpty()) return text;
        }
        return {};
    }
    if (entry.is_string()) return core::qs(entry.get<std::string>());
    return {};
}

EpgSettings entry_epg_settings(const Json& entry) {
    EpgSettings out;
    if (!entry.is_object()) return out;
    // A guide URL that is not a text (a hand-edited file) counts as none.
    const GuideSource guide = read_playlist_guide(QString(), entry);
    out.epg_url = guide.own_url.trimmed();
    out.epg_auto = guide.automatic;
    out.epg_offset = guide.offset_hours;
    return out;
}

QString cut_error_text(const QString& text) { return text.left(CACHE_ERROR_TEXT_LIMIT); }

void record_cache_success(Json& entry, qint64 size_bytes, qint64 channel_count, const QString& local_time) {
    entry["cache_size"] = size_bytes;
    entry["cache_channels"] = channel_count;
    entry["cache_last_update"] = core::ss(local_time);
    entry["cache_last_error"] = "";
}

void record_cache_error(Json& entry, const QString& error_text) {
    entry["cache_last_error"] = core::ss(cut_error_text(error_text));
}

Json entry_from_import(const Json& r, const QString& value) {
    Json entry = Json::object();
    const QString mode = text_member(r, "mode");
    entry["mode"] = mode == QLatin1String("file") ? "file" : "url";
    entry["value"] = core::ss(value);
    entry["epg_url"] = core::ss(text_member(r, "epg_url"));
    const auto auto_it = r.is_object() ? r.find("epg_auto") : r.end();
    entry["epg_auto"] = r.is_object() && auto_it != r.end() ? core::is_truthy(*auto_it) : true;
    entry["epg_offset"] = core::to_int(core::member(r, "epg_offset"), 0);
    const Json& ua = core::member(r, "userAgent");
    entry["userAgent"] = ua.is_object() ? ua : Json{{"enabled", false}, {"value", ""}};
    const Json& proxy = core::member(r, "proxy");
    entry["proxy"] = proxy.is_object() ? proxy : Json{{"enabled", false}, {"name", ""}};
    return entry;
}

bool name_taken(const Json& saved, const QString& name) {
    return saved.is_object() && saved.contains(core::ss(name));
}

QString status_time_text(const QDateTime& local) {
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace playlists
