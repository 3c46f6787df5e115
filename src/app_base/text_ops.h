// Small pure text operations shared across the window: the stream id that
// ends a stream address (channel search by number), dotted version sequences
// (update check) and website links marked for the app-store build. Any thread.
#pragma once

#include <QString>

#include <concepts>
#include <vector>

namespace app {

// The last path segment of `url` without query, fragment and one known
// stream extension (".ts", ".m3u8", …, matched in any case); "" for "".
QString stream_id_from_url(const QString& url);

// A version sequence: integers compared element by element, a prefix smaller
// than the longer sequence. The empty sequence marks an unreadable version
// and is smaller than every other.
using VersionTuple = std::vector<long long>;

// "1.31.1" -> {1, 31, 1}; blanks around the text and around each part and one
// sign per part are accepted; anything else (a suffix, a "v" prefix, an empty
// part, a part beyond 64 bits) gives {}.
VersionTuple _version_tuple(const QString& v);
template <std::integral T>
VersionTuple _version_tuple(T v) {
    return _version_tuple(QString::number(v));
}

// For the app-store build, adds STORE_LINK_QUERY to the query of `url`
// (before any "#" fragment); otherwise returns `url` unchanged.
QString site_link(const QString& url, bool store_build);

}  // namespace app
