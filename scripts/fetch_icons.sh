#!/usr/bin/env bash
# Puts the toolbar icons the player names (fa_*.svg) into an icons folder,
# taken from the Font Awesome Free 6.7.2 npm package (icons under CC BY 4.0).
# The package is fetched once with `npm pack` into .cache/ (git-ignored);
# later runs only copy. Usage: scripts/fetch_icons.sh [icons folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:-$root/resources/icons}
version=6.7.2
cache=$root/.cache/fontawesome-free-$version
svgs=$cache/package/svgs/solid

if [ ! -d "$svgs" ]; then
  mkdir -p "$cache"
  tmp=$(mktemp -d "$cache/pack.XXXXXX")
  trap 'rm -rf "$tmp"' EXIT
  (cd "$tmp" && npm pack "@fortawesome/fontawesome-free@$version" --silent >/dev/null)
  tarball=$(ls "$tmp"/*.tgz)
  tar -xzf "$tarball" -C "$tmp"
  rm -rf "$cache/package"
  mv "$tmp/package" "$cache/package"
fi

# Our file name, then the icon of the package it is.
map=(
  fa_play.svg:play.svg
  fa_pause.svg:pause.svg
  fa_stop.svg:stop.svg
  fa_expand.svg:expand.svg
  fa_folder.svg:folder-open.svg
  fa_audio.svg:music.svg
  fa_subtitle.svg:closed-captioning.svg
  fa_volume.svg:volume-high.svg
  fa_muted.svg:volume-xmark.svg
  fa_camera.svg:camera.svg
  fa_info.svg:circle-info.svg
  fa_prev.svg:backward-step.svg
  fa_next.svg:forward-step.svg
  fa_pip.svg:clone.svg
  fa_multiview.svg:table-cells-large.svg
  fa_reload.svg:rotate-right.svg
  fa_eye.svg:eye.svg
  fa_eye_slash.svg:eye-slash.svg
)
mkdir -p "$dest"
for pair in "${map[@]}"; do
  ours=${pair%%:*}
  theirs=${pair#*:}
  if ! cmp -s "$svgs/$theirs" "$dest/$ours"; then
    cp "$svgs/$theirs" "$dest/$ours"
  fi
done
if ! cmp -s "$cache/package/LICENSE.txt" "$dest/fontawesome-LICENSE.txt"; then
  cp "$cache/package/LICENSE.txt" "$dest/fontawesome-LICENSE.txt"
fi
