// Media clips made once per build with ffmpeg (see make_clips.sh):
//   clip.ts    5 s of test picture and tone as MPEG-TS
//   clip.mp4   the same as MP4
//   multi.mkv  5 s with two audio tracks and a subtitle track
//   long.ts    30 s as MPEG-TS, for recording and seeking
//   tracks.mkv 30 s with two audio tracks (language; title) and three
//              subtitle tracks (language; title and language, default; bare)
//   live.ts    90 s as MPEG-TS with a broadcast's clock (starting at 36000 s)
//   weak.ts    live.ts at a weak channel's rate (about 25 KB/s)
//   film.mp4   120 s as MP4 with its index at the end, for resume positions
#pragma once

#include "support/http_server.h"

#include <QString>

namespace support {

// Absolute path of a generated clip; fails the process when it is missing.
QString clip(const QString& name);

// The 30 s clip "long.ts" dripped out over about a minute, like a live channel.
Response live_clip_response();

// "live.ts" as a live channel sends it: no length (so no duration), quicker
// than it plays (so the player's cache grows), then null packets until the
// client leaves.
Response live_stream_response();

// "weak.ts" as a weak live channel sends it: no length, at about 30 KB/s,
// a little quicker than it plays, for about 75 s.
Response slow_live_stream_response();

// Serves a clip the way a film server does: with its length and byte ranges
// on request, so the player can seek in it over HTTP.
Handler seekable_clip_handler(const QString& name, const QByteArray& content_type);

}  // namespace support
