#include "tvguide/guide_sources.h"

#include "config/sources.h"


namespace tvguide {

std::optional<config::PlaylistRecord> saved_playlist(const config::Sources& sources, const QString& name) {
    const config::PlaylistRecord* playlist = config::find_playlist(sources, name);
    if (playlist == nullptr || core::is_empty_value(playlist->rest)) return std::nullopt;
    return *playlist;
}

}  // namespace tvguide
