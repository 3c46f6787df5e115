// What the TV guide window reads of the settings: the saved playlists and
// accounts it offers as sources (as the settings' source records; the
// source opened last is config::LastSource, and why a source's last guide
// download failed is in its record). Each shape is read here and nowhere else in the window. Any thread.
#pragma once

#include "config/sources.h"
#include "core/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace tvguide {

// The saved playlist stored under `name`; nullopt when there is none or its
// entry is empty.
std::optional<config::PlaylistRecord> saved_playlist(const config::Sources& sources, const QString& name);

// The name an account is offered under: its name, or its server when it has none.
QString offered_name(const config::AccountRecord& account);

// The account offered under `name`: the one of that name that can log in,
// else such a nameless one whose server it is.
std::optional<config::AccountRecord> account_offered_as(const std::vector<config::AccountRecord>& accounts,
                                                        const QString& name);

}  // namespace tvguide
