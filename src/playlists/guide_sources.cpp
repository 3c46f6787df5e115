#include "playlists/guide_sources.h"

#include <algorithm>
#include <cmath>

namespace playlists {

namespace {

// A stored offset a reader of whole numbers takes: empty, a number, or a
// text of a whole number (a text with a fraction is not one).
bool offset_readable(const Json& offset) {
    if (core::is_empty_value(offset)) return true;
    if (offset.is_string())
        return core::loose_int(offset).has_value() && !core::qs(offset.get<std::string>()).contains(u'.');
    return offset.is_number();
}

// The guide members both kinds of source store alike.
void read_guide_members(const QString& epg_url, bool epg_auto, const Json& offset, const config::GuideStatus& status,
                        GuideSource& out) {
    out.own_url = epg_url;
    out.automatic = epg_auto;
    out.offset_hours = offset_hours_of(offset);
    out.offset_readable = offset_readable(offset);
    out.offset_is_number = core::is_empty_value(offset) || (core::loose_int(offset) && !offset.is_boolean());
    out.path = status.path;
    out.path_readable = status.path_readable;
    out.last_update = status.last_update;
    out.last_attempt = status.last_attempt;
}

void put(Json& entry, const char* key, const std::optional<QString>& now, bool& changed) {
    if (!now) return;
    const Json value = core::ss(*now);
    if (auto it = entry.find(key); it != entry.end() && *it == value) return;
    entry[key] = value;
    changed = true;
}

void put(Json& entry, const char* key, const std::optional<qint64>& now, bool& changed) {
    if (!now) return;
    // The same number stored as 12 or 12.0 is a change: the file says what it holds.
    if (auto it = entry.find(key); it != entry.end() && it->is_number_integer() && it->get<qint64>() == *now) return;
    entry[key] = *now;
    changed = true;
}

}  // namespace

QPair<QString, QString> GuideSource::id() const {
    return {is_account() ? QStringLiteral("xtream") : QStringLiteral("playlist"), name};
}

QString GuideSource::last_try() const {
    if (last_attempt.isEmpty()) return last_update;
    return std::max(last_attempt, last_update);
}

int offset_hours_of(const Json& stored_offset) {
    if (core::is_empty_value(stored_offset)) return 0;
    const std::optional<double> hours = core::loose_double(stored_offset);
    if (!hours || !std::isfinite(*hours)) return 0;
    return static_cast<int>(std::trunc(std::clamp(*hours, -1e6, 1e6)));
}

GuideSource guide_source(const config::PlaylistRecord& playlist) {
    GuideSource out;
    const Json& stored = playlist.rest;
    out.name = playlist.name;
    out.record = stored.is_object();
    out.usable = (out.record || stored.is_string()) && !core::is_empty_value(stored);
    out.source = playlist.source;
    if (out.record)
        read_guide_members(playlist.epg_url, playlist.epg_auto, playlist.epg_offset, playlist.guide, out);
    return out;
}

GuideSource guide_source(const config::AccountRecord& account) {
    GuideSource out;
    out.kind = GuideSource::Kind::Account;
    out.record = account.rest.is_object();
    out.name = account.name;
    out.source = account.server;
    out.username = account.username;
    out.password = account.password;
    out.usable = out.record;
    if (out.record) read_guide_members(account.epg_url, account.epg_auto, account.epg_offset, account.guide, out);
    return out;
}

std::vector<GuideSource> guide_sources(const config::Sources& sources) {
    std::vector<GuideSource> out;
    for (const config::PlaylistRecord& playlist : sources.playlists) out.push_back(guide_source(playlist));
    for (const config::AccountRecord& account : sources.accounts)
        if (account.listed) out.push_back(guide_source(account));
    return out;
}

GuideStatus read_guide_status(const Json& entry) {
    GuideStatus out;
    const auto text = [&entry](const char* key) -> std::optional<QString> {
        const Json& v = core::member(entry, key);
        if (!v.is_string()) return std::nullopt;
        return core::qs(v.get<std::string>());
    };
    const auto number = [&entry](const char* key) -> std::optional<qint64> {
        const Json& v = core::member(entry, key);
        if (!v.is_number_integer()) return std::nullopt;
        return v.get<qint64>();
    };
    out.path = text("epg_path");
    out.size = number("epg_size");
    out.channels = number("epg_channels");
    out.programmes = number("epg_programmes");
    out.last_update = text("epg_last_update");
    out.last_attempt = text("epg_last_attempt");
    out.last_error = text("epg_last_error");
    return out;
}

bool patch_guide_status(Json& entry, const GuideStatus& status) {
    if (!entry.is_object()) return false;
    bool changed = false;
    put(entry, "epg_path", status.path, changed);
    put(entry, "epg_size", status.size, changed);
    put(entry, "epg_channels", status.channels, changed);
    put(entry, "epg_programmes", status.programmes, changed);
    put(entry, "epg_last_update", status.last_update, changed);
    put(entry, "epg_last_attempt", status.last_attempt, changed);
    put(entry, "epg_last_error", status.last_error, changed);
    return changed;
}

bool store_playlist_guide_status(Json& saved_playlists, const QString& name, const GuideStatus& status) {
    if (!saved_playlists.is_object()) return false;
    const auto it = saved_playlists.find(core::ss(name));
    if (it == saved_playlists.end()) return false;
    Json& entry = *it;
    if (entry.is_string()) {
        // The first status a plain address gets makes it a record.
        entry = Json{{"mode", "url"}, {"value", entry.get<std::string>()}};
        patch_guide_status(entry, status);
        return true;
    }
    return patch_guide_status(entry, status);
}

bool store_account_guide_status(Json& accounts, const QString& name, const GuideStatus& status) {
    if (!accounts.is_array()) return false;
    for (Json& account : accounts)
        if (account.is_object() && config::read_account(account).name == name)
            return patch_guide_status(account, status);
    return false;
}

}  // namespace playlists
