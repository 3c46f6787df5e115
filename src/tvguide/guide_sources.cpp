#include "tvguide/guide_sources.h"

#include "config/keys.h"

namespace tvguide {

std::optional<config::PlaylistRecord> saved_playlist(const config::Sources& sources, const QString& name) {
    const config::PlaylistRecord* playlist = config::find_playlist(sources, name);
    if (playlist == nullptr || core::is_empty_value(playlist->rest)) return std::nullopt;
    return *playlist;
}

QString offered_name(const config::AccountRecord& account) {
    return account.name.isEmpty() ? account.server : account.name;
}

std::optional<config::AccountRecord> account_offered_as(const std::vector<config::AccountRecord>& accounts,
                                                        const QString& name) {
    for (const config::AccountRecord& account : accounts)
        if (account.listed && account.name == name) return account;
    // A nameless account is offered under its server.
    for (const config::AccountRecord& account : accounts)
        if (account.listed && account.name.isEmpty() && account.server == name) return account;
    return std::nullopt;
}

LastSource read_last_source(const core::Json& settings) {
    LastSource out;
    const core::Json& type = core::member(settings, config::keys::LAST_PLAYLIST_TYPE);
    out.xtream = !type.is_null() && core::to_qstring(type) == QLatin1String("xtream");
    const core::Json& account = core::member(settings, config::keys::LAST_XTREAM_ACCOUNT);
    if (account.is_object()) out.account_name = core::to_qstring(core::member(account, "name"));
    out.playlist_url = core::to_qstring(core::member(settings, config::keys::LAST_PLAYLIST_URL));
    return out;
}

}  // namespace tvguide
