// What the downloads write into a saved source, apart from the records so
// that the guide's and the playlists' interfaces can name it without them.
// Plain values; any thread.
#pragma once

#include <QString>

#include <optional>

namespace config {

// What the downloads write into a source: the guide download into an
// account or a saved playlist, the playlist download into a saved playlist.
// Each member is read as the status lines show it (a number also from 12.0
// or "12", a text also from a number); missing or unreadable it is unset. A
// download sets the members it writes; the record's writer puts a set member
// back only where it reads differently from the stored one, and leaves an
// unset one as it is stored.
struct GuideStatus {
    std::optional<QString> path{};           // epg_path: the guide file of the last good download
    std::optional<qint64> size{};            // epg_size
    std::optional<qint64> channels{};        // epg_channels
    std::optional<qint64> programmes{};      // epg_programmes
    std::optional<QString> last_update{};    // epg_last_update
    std::optional<QString> last_attempt{};   // epg_last_attempt: the last try, good or not
    std::optional<QString> last_error{};     // epg_last_error
    // Read only: epg_path is empty or a text (a member of another type is no
    // path and reads as not readable).
    bool path_readable = true;
};
struct CacheStatus {
    std::optional<qint64> size{};            // cache_size
    std::optional<qint64> channels{};        // cache_channels
    std::optional<QString> last_update{};    // cache_last_update
    std::optional<QString> last_error{};     // cache_last_error
};

}  // namespace config
