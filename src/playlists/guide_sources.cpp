#include "playlists/guide_sources.h"

#include <algorithm>
#include <cmath>

namespace playlists {

namespace {

QString text_of(const Json& map, const char* key) {
    const Json& v = core::member(map, key);
    return v.is_string() ? core::qs(v.get<std::string>()) : QString();
}

// A stored offset a reader of whole numbers takes: empty, a number, or a
// text of a whole number (a text with a fraction is not one).
bool offset_readable(const Json& offset) {
    if (core::is_empty_value(offset)) return true;
    if (offset.is_string())
        return core::loose_int(offset).has_value() && !core::qs(offset.get<std::string>()).contains(u'.');
    return offset.is_number();
}

// The guide members both kinds of source store alike.
void read_guide_members(const Json& stored, GuideSource& out) {
    out.own_url = text_of(stored, "epg_url");
    const auto automatic = stored.find("epg_auto");
    out.automatic = automatic == stored.end() || core::is_truthy(*automatic);
    const Json& offset = core::member(stored, "epg_offset");
    out.offset_hours = offset_hours_of(offset);
    out.offset_readable = offset_readable(offset);
    out.offset_is_number = core::is_empty_value(offset) || (core::loose_int(offset) && !offset.is_boolean());
    const Json& path = core::member(stored, "epg_path");
    out.path = path.is_string() ? core::qs(path.get<std::string>()) : QString();
    out.path_readable = core::is_empty_value(path) || path.is_string();
    out.last_update = text_of(stored, "epg_last_update");
    out.last_attempt = text_of(stored, "epg_last_attempt");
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

bool account_complete(const Json& stored) {
    if (!stored.is_object()) return false;
    for (const char* key : {"server", "username", "password"})
        if (core::is_falsy(core::member(stored, key))) return false;
    return true;
}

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

GuideSource read_playlist_guide(const QString& name, const Json& stored) {
    GuideSource out;
    out.name = name;
    out.record = stored.is_object();
    out.usable = (out.record || stored.is_string()) && !core::is_empty_value(stored);
    if (stored.is_string()) {
        out.source = core::qs(stored.get<std::string>());
        return out;
    }
    if (!out.record) return out;
    for (const char* key : {"value", "url", "path"}) {
        out.source = text_of(stored, key);
        if (!out.source.isEmpty()) break;
    }
    read_guide_members(stored, out);
    return out;
}

GuideSource read_account_guide(const Json& stored) {
    GuideSource out;
    out.kind = GuideSource::Kind::Account;
    out.record = stored.is_object();
    out.name = text_of(stored, "name");
    out.source = text_of(stored, "server");
    out.username = text_of(stored, "username");
    out.password = text_of(stored, "password");
    out.usable = out.record;
    if (out.record) read_guide_members(stored, out);
    return out;
}

std::vector<GuideSource> read_guide_sources(const Json& saved_playlists, const Json& accounts) {
    std::vector<GuideSource> out;
    if (saved_playlists.is_object())
        for (auto it = saved_playlists.begin(); it != saved_playlists.end(); ++it)
            out.push_back(read_playlist_guide(core::qs(it.key()), it.value()));
    if (accounts.is_array())
        for (const Json& account : accounts)
            if (account_complete(account)) out.push_back(read_account_guide(account));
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
        if (account.is_object() && text_of(account, "name") == name) return patch_guide_status(account, status);
    return false;
}

}  // namespace playlists
