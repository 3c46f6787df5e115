#!/usr/bin/env bash
# Rebuilds the player's own media files in resources/ from nothing but
# ffmpeg and ImageMagick, so every picture and clip the program ships is
# made here and carries no third-party material:
#   base.mp4     idle placeholder clip (muted, loops)
#   base.png     idle placeholder picture (used when base.mp4 is missing)
#   offline.mp4  clip shown when a stream fails
#   default.png  default channel logo
#   loading.gif  loading animation
#   red_dot.png  recording badge
#   icons/app.png  application icon (among the icons, where the program looks)
# and, for the desktop's icon theme, the application icon in smaller sizes
# (<size>.png in the second folder).
# Usage: scripts/make_media.sh [output folder [icon sizes folder]]
#        (default: resources/ and packaging/linux/icons/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/resources}
sizes_out=${2:-$root/packaging/linux/icons}
mkdir -p "$out/icons" "$sizes_out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ff=(ffmpeg -hide_banner -loglevel error -y)
# Deterministic output: no encoder tags, no timestamps in the metadata.
x264=(-c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -movflags +faststart
      -map_metadata -1 -fflags +bitexact -flags:v +bitexact -x264-params threads=1)

# Idle clip: slowly drifting deep-blue gradients at one frame a second (the
# rate the player shows it at: on software OpenGL each frame drawn over the
# video area is a large share of a core, and each frame decoded and dropped
# costs too), 16 s forward and back again, so the loop has no seam.
"${ff[@]}" -f lavfi -i "gradients=s=640x360:r=1:d=16:speed=0.09:c0=0x0a1628:c1=0x14305a:c2=0x0d2238:c3=0x1b3f6b:nb_colors=4:seed=7" \
  -vf "split[f][b];[b]trim=start_frame=1:end_frame=15,setpts=PTS-STARTPTS,reverse[r];[f][r]concat=n=2:v=1,setpts=N/TB" \
  -r 1 -an "${x264[@]}" "$out/base.mp4"

# Offline clip: dim grey static, 4 s.
"${ff[@]}" -f lavfi -i "color=c=0x4a4a4a:s=640x360:r=25:d=4" \
  -vf "noise=alls=70:allf=t+u,hue=s=0" -an "${x264[@]}" "$out/offline.mp4"

# Idle picture: the same blue, with a faint play mark in the middle.
convert -size 1280x720 gradient:'#14305a-#0a1628' \
  \( -size 1280x720 xc:none -fill 'rgba(255,255,255,0.10)' -draw "circle 640,360 640,270" \
     -fill 'rgba(255,255,255,0.22)' -draw "polygon 612,316 612,404 690,360" \) \
  -composite -depth 8 -strip -define png:exclude-chunks=date,time "$out/base.png"

# Default channel logo: a rounded screen on transparency, 96 x 56.
convert -size 96x56 xc:none -fill '#5b6573' -draw "roundrectangle 14,4 82,44 6,6" \
  -fill '#8c96a3' -draw "roundrectangle 19,9 77,39 3,3" \
  -fill '#5b6573' -draw "rectangle 40,45 56,49" -draw "roundrectangle 30,49 66,52 1,1" \
  -depth 8 -strip -define png:exclude-chunks=date,time "$out/default.png"

# Recording badge: a solid red disc, 20 x 20, transparent corners.
convert -size 80x80 xc:none -fill '#ff0000' -draw "circle 40,40 40,0" -resize 20x20 \
  -depth 8 -strip -define png:exclude-chunks=date,time "$out/red_dot.png"

# Loading animation: twelve frames of a turning arc, 48 x 48.
frames=()
for i in $(seq 0 11); do
  start=$((i * 30))
  end=$((start + 270))
  f="$work/spin_$i.png"
  convert -size 48x48 xc:none -fill none -strokewidth 5 -stroke 'rgba(255,255,255,0.25)' \
    -draw "circle 24,24 24,6" -stroke '#ffffff' -draw "arc 6,6 42,42 $start,$((start + 90))" "$f"
  frames+=("$f")
done
convert -delay 8 -loop 0 -dispose previous "${frames[@]}" -strip "$out/loading.gif"

# Application icon: a rounded blue tile with a white play mark, 256 x 256.
# The tile's alpha is switched on before it is cut to the rounded shape, or
# the cut-off corners come out opaque black instead of transparent.
convert -size 256x256 gradient:'#2d6cdf-#173a7a' -alpha set \
  \( -size 256x256 xc:none -fill white -draw "roundrectangle 8,8 247,247 48,48" \) \
  -compose DstIn -composite -compose Over \
  -fill white -draw "polygon 100,72 100,184 192,128" \
  -depth 8 -strip -define png:exclude-chunks=date,time "$out/icons/app.png"

for size in 32 48 64 128; do
  convert "$out/icons/app.png" -resize ${size}x${size} \
    -depth 8 -strip -define png:exclude-chunks=date,time "$sizes_out/$size.png"
done

echo "make_media: wrote base.mp4 base.png offline.mp4 default.png loading.gif red_dot.png icons/app.png to $out"
echo "make_media: wrote the application icon in 32, 48, 64 and 128 pixels to $sizes_out"
