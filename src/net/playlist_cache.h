// Playlist sniffing and the cache-file key shared by the playlist worker, the
// playlist loading and the cache pruning. Pure; any thread.
#pragma once

#include "m3u/m3u_parser.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace net {

// Whether text a server returned for a playlist URL is a playlist: HTML, XML
// and JSON answers are refused even when they mention "#EXTINF"; text with the
// header or an entry marker near the start is taken; otherwise it takes at
// least one parsed channel. Looks at no more than the first 8,192 characters.
bool looks_like_playlist(QStringView text, const QList<m3u::Channel>& channels);

// The same judgement on the first bytes of a download in an ASCII-compatible
// character set, made before the rest arrives; a UTF-8 byte-order mark is
// skipped. A head that may still become a playlist gives true.
bool head_may_be_playlist(QByteArrayView head);

// First 16 lower-case hex digits of the SHA-1 of the URL's UTF-8 bytes, the
// URL taken exactly as given. The cache file is this key plus ".m3u".
QString playlist_cache_key(const QString& url);

}  // namespace net
