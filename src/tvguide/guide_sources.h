// What the TV guide window reads of the settings: the saved playlists and
// accounts it offers as sources (as the settings' source records; the
// source opened last is config::LastSource, and why a source's last guide
// download failed is in its record). Each shape is read here and nowhere else in the window. Any thread.
#pragma once

#include "config/sources_fwd.h"
#include "core/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace tvguide {

// The saved playlist stored under `name`; nullopt when there is none or its
// entry is empty.
std::optional<config::PlaylistRecord> saved_playlist(const config::Sources& sources, const QString& name);

}  // namespace tvguide
