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
   -metadata:s:s:0 language=eng -shortest "$out/multi.mkv"
touch "$out/.stamp"
