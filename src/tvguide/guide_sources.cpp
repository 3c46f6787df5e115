#include "tvguide/guide_sources.h"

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
        if (account.can_log_in() && account.name == name) return account;
    // A nameless account is offered under its server.
    for (const config::AccountRecord& account : accounts)
        if (account.can_log_in() && account.name.isEmpty() && account.server == name) return account;
    return std::nullopt;
}

}  // namespace tvguide
