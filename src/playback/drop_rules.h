// What a drop onto the main window means: a playlist to open or a source to
// play, with its label. Plain functions over paths and text, any thread.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace playback {

// The lower-cased extension of the last path component, dot included: from
// its last dot, unless that dot is the first or last character; else "".
QString drop_extension(const QString& path);
// True for ".m3u" and ".m3u8".
bool is_playlist_extension(const QString& extension);
// The last path component without its extension (the whole component when it
// has none); "" for an empty component.
QString drop_label(const QString& path);
// The first line of dropped text, trimmed.
QString first_line(const QString& text);
// A link without its query and fragment (from the first "?" or "#").
QString link_path(const QString& link);
// Whether a link's path, its query and fragment left out, ends with ".m3u"
// or ".m3u8" (any case): providers add the account to a list's address
// ("list.m3u?token=...").
bool is_playlist_link(const QString& link);
// Whether a web (http, https) link's path names no kind of file: its last
// part has no extension, or a script's (".php" and the like), as a
// provider's "get.php?username=...&type=m3u_plus" has. Only its answer tells
// a channel list from a stream.
bool link_path_says_nothing(const QString& link);
// How much of a dropped playlist file or link is read to tell a stream from
// a channel list.
inline constexpr qsizetype PLAYLIST_HEAD_BYTES = 8192;
// Whether the first bytes of something named like a playlist are an HLS media
// or master playlist, a stream to play, rather than a channel list: it opens
// with "#EXTM3U", one of its lines is an HLS tag ("#EXT-X-..."), and no entry
// carries the attributes of a channel list (`#EXTINF:-1 tvg-id="..." ...,Name`),
// which an HLS entry ("#EXTINF:<duration>,<title>") never has. A line cut off
// at the end of the head counts as far as it goes.
bool is_hls_playlist_head(QByteArrayView head);
// Whether the first bytes of an address are a channel list: they open with
// "#EXTM3U", hold "#EXTINF" entries, and are no HLS playlist as above.
bool is_channel_list_head(QByteArrayView head);
// The last path component (the file name with its extension).
QString file_name_of(const QString& path);

}  // namespace playback
