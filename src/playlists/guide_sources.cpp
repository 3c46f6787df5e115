#include "playlists/guide_sources.h"

#include "config/sources.h"


#include <algorithm>
#include <cmath>

namespace playlists {

namespace {

// The guide members both kinds of source (a saved playlist, an account)
// store alike.
template <typename Record>
void read_guide_members(const Record& source, GuideSource& out) {
    const Json& offset = source.epg_offset;
    const config::GuideStatus& status = source.guide;
    out.own_url = source.epg_url;
    out.automatic = source.epg_auto;
    out.offset_hours = offset_hours_of(offset);
    // What a reader of whole numbers takes: empty, a number, or a text of a
    // whole number (a text with a fraction is not one).
    const bool empty = core::is_empty_value(offset);
    out.offset_readable = empty || offset.is_number() ||
                          (offset.is_string() && core::loose_int(offset).has_value() &&
                           !core::qs(offset.get<std::string>()).contains(u'.'));
    out.offset_is_number = empty || (core::loose_int(offset) && !offset.is_boolean());
    out.path = status.path.value_or(QString());
    out.path_readable = status.path_readable;
    out.last_update = status.last_update.value_or(QString());
    out.last_attempt = status.last_attempt.value_or(QString());
}

// Sets the members `status` gives; true when one differs from the record's.
bool set_status(GuideStatus& record, const GuideStatus& status) {
    bool changed = false;
    const auto set = [&changed](auto& member, const auto& now) {
        if (!now || member == now) return;
        member = now;
        changed = true;
    };
    set(record.path, status.path);
    set(record.size, status.size);
    set(record.channels, status.channels);
    set(record.programmes, status.programmes);
    set(record.last_update, status.last_update);
    set(record.last_attempt, status.last_attempt);
    set(record.last_error, status.last_error);
    return changed;
}

}  // namespace

core::SourceKey GuideSource::id() const {
    return is_account() ? core::SourceKey::xtream(name) : core::SourceKey::playlist(name);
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
    if (out.record) read_guide_members(playlist, out);
    return out;
}

GuideSource guide_source(const config::AccountRecord& account) {
    GuideSource out;
    out.kind = GuideSource::Kind::Account;
    out.record = account.rest.is_object();
    out.name = config::offered_name(account);
    // The guide address is derived from the server as the requests spell it.
    out.source = core::server_address(account.server);
    out.username = account.username;
    out.password = account.password;
    out.usable = out.record;
    if (out.record) read_guide_members(account, out);
    return out;
}

std::vector<GuideSource> guide_sources(const config::Sources& sources) {
    std::vector<GuideSource> out;
    for (const config::PlaylistRecord& playlist : sources.playlists) out.push_back(guide_source(playlist));
    for (const config::AccountRecord& account : sources.accounts)
        if (account.can_log_in()) out.push_back(guide_source(account));
    return out;
}

const GuideSource* find_guide_source(const std::vector<GuideSource>& sources, bool account, const QString& name) {
    if (!account) {
        for (const GuideSource& s : sources)
            if (!s.is_account() && s.name == name) return &s;
        return nullptr;
    }
    // The accounts among them are those that can log in: the one look-up's rule.
    const std::optional<std::size_t> at = config::offered_at(
        sources, name, [](const GuideSource& s) { return s.is_account(); },
        [](const GuideSource& s) -> const QString& { return s.name; },
        [](const GuideSource& s) -> const QString& { return s.source; });
    return at ? &sources[*at] : nullptr;
}

bool set_playlist_guide_status(std::vector<config::PlaylistRecord>& playlists, const QString& name,
                               const GuideStatus& status) {
    for (config::PlaylistRecord& playlist : playlists) {
        if (playlist.name != name) continue;
        if (!playlist.rest.is_object() && !playlist.rest.is_string()) return false;
        // A plain address that gets a status is written as a record.
        return set_status(playlist.guide, status);
    }
    return false;
}

bool set_account_guide_status(std::vector<config::AccountRecord>& accounts, const QString& name,
                              const GuideStatus& status) {
    const std::optional<std::size_t> at = config::account_at(accounts, name, config::AccountMatch::Keyed);
    return at && set_status(accounts[*at].guide, status);
}

}  // namespace playlists
