#!/bin/sh
# Generates the test clips into the folder given as the only argument.
set -eu
out=$1
mkdir -p "$out"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=5 -f lavfi -i sine=frequency=440:duration=5 \
   -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -c:a aac -shortest -f mpegts "$out/clip.ts"
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=5 -f lavfi -i sine=frequency=440:duration=5 \
   -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -c:a aac -shortest -movflags +faststart "$out/clip.mp4"
ff -f lavfi -i testsrc2=size=320x240:rate=25:duration=30 -f lavfi -i sine=frequency=330:duration=30 \
   -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -c:a aac -shortest -f mpegts "$out/long.ts"
cat > "$out/subs.srt" <<'SRT'
1
00:00:00,500 --> 00:00:04,000
Test subtitle

SRT
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=5 -f lavfi -i sine=frequency=440:duration=5 \
   -f lavfi -i sine=frequency=880:duration=5 -i "$out/subs.srt" \
   -map 0:v -map 1:a -map 2:a -map 3:s -c:v libx264 -preset ultrafast -pix_fmt yuv420p \
   -c:a aac -c:s srt -metadata:s:a:0 language=eng -metadata:s:a:1 language=deu \
   -metadata:s:s:0 language=eng "$out/multi.mkv"
# Two audio tracks (one with a language, one with a title) and three
# subtitle tracks (a language; a title and a language, the default; nothing
# but the codec), for the track menus, messages and the subtitle ring.
# No -shortest with subtitle inputs: a subtitle stream "ends" where its last
# cue starts, and the clip would keep a fraction of a second of video. Every
# input has its own length, so the clip is as long as its subtitles.
for n in 1 2 3; do
  printf '1\n00:00:00,000 --> 00:00:30,000\nSubtitle %s\n\n' "$n" > "$out/track$n.srt"
done
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=30 -f lavfi -i sine=frequency=440:duration=30 \
   -f lavfi -i sine=frequency=660:duration=30 -i "$out/track1.srt" -i "$out/track2.srt" -i "$out/track3.srt" \
   -map 0:v -map 1:a -map 2:a -map 3:s -map 4:s -map 5:s -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 \
   -c:a aac -c:s srt -metadata:s:a:0 language=eng -metadata:s:a:1 "title=Commentary" \
   -metadata:s:s:0 language=eng -metadata:s:s:1 "title=Signs" -metadata:s:s:1 language=fra \
   -disposition:a:0 default -disposition:a:1 0 -disposition:s:0 0 -disposition:s:1 default -disposition:s:2 0 \
   "$out/tracks.mkv"
# A live channel: MPEG-TS whose clock starts ten hours in, as a broadcast's
# does; served without a length, it has no duration.
ff -f lavfi -i testsrc=size=160x120:rate=25:duration=90 -f lavfi -i sine=frequency=550:duration=90 \
   -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -b:v 150k -c:a aac -b:a 48k -shortest \
   -output_ts_offset 36000 -f mpegts "$out/live.ts"
# A weak live channel's picture: the same broadcast at about 25 KB/s, for a
# channel sent at about 30 KB/s that still plays on without waiting.
ff -f lavfi -i testsrc=size=160x120:rate=25:duration=90 -f lavfi -i sine=frequency=550:duration=90 \
   -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 -b:v 100k -maxrate 120k -bufsize 120k -c:a aac -b:a 32k -shortest \
   -output_ts_offset 36000 -f mpegts "$out/weak.ts"
# A film: two minutes of MP4 with its index at the end, as many servers keep
# them, to be left at a place, resumed there and played to its end.
ff -f lavfi -i testsrc=size=160x120:rate=10:duration=120 -f lavfi -i sine=frequency=440:duration=120 \
   -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 10 -b:v 60k -c:a aac -b:a 32k -shortest "$out/film.mp4"
touch "$out/.stamp"
