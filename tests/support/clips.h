// Media clips made once per build with ffmpeg (see make_clips.sh):
//   clip.ts    5 s of test picture and tone as MPEG-TS
//   clip.mp4   the same as MP4
//   multi.mkv  5 s with two audio tracks and a subtitle track
//   long.ts    30 s as MPEG-TS, for recording and seeking
#pragma once

#include "support/http_server.h"

#include <QString>

namespace support {

// Absolute path of a generated clip; fails the process when it is missing.
QString clip(const QString& name);

// The 30 s clip "long.ts" dripped out over about a minute, like a live channel.
Response live_clip_response();

}  // namespace support
