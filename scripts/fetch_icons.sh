#!/usr/bin/env bash
# Puts the toolbar icons the player names (fa_*.svg) into an icons folder,
# taken from the Font Awesome Free 6.7.2 npm package (icons under CC BY 4.0).
# The package is fetched once with `npm pack` into the cache folder; later
# runs only copy. The build runs this into its own folders; nothing is written
# into the source tree.
# Usage: scripts/fetch_icons.sh <icons folder> <cache folder>
#        scripts/fetch_icons.sh --list      (the file names it puts there)
set -euo pipefail
version=6.7.2
package="@fortawesome/fontawesome-free@$version"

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
  fa_more.svg:ellipsis.svg
  fa_reload.svg:rotate-right.svg
  fa_eye.svg:eye.svg
  fa_eye_slash.svg:eye-slash.svg
)
licence=fontawesome-LICENSE.txt

if [ "${1:-}" = --list ]; then
  for pair in "${map[@]}"; do echo "${pair%%:*}"; done
  echo "$licence"
  exit 0
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 <icons folder> <cache folder> | --list" >&2
  exit 2
fi
dest=$1
cache=$2/fontawesome-free-$version
svgs=$cache/package/svgs/solid

if [ ! -d "$svgs" ]; then
  if ! command -v npm >/dev/null; then
    echo "fetch_icons: npm is missing; it fetches the toolbar icons ($package). Run scripts/setup, which installs it." >&2
    exit 1
  fi
  mkdir -p "$cache"
  tmp=$(mktemp -d "$cache/pack.XXXXXX")
  trap 'rm -rf "$tmp"' EXIT
  if ! (cd "$tmp" && npm pack "$package" --silent >/dev/null); then
    echo "fetch_icons: 'npm pack $package' failed (is the npm registry reachable?); the toolbar icons cannot be built." >&2
    exit 1
  fi
  tarball=$(ls "$tmp"/*.tgz)
  tar -xzf "$tarball" -C "$tmp"
  rm -rf "$cache/package"
  mv "$tmp/package" "$cache/package"
fi

mkdir -p "$dest"
for pair in "${map[@]}"; do
  ours=${pair%%:*}
  theirs=${pair#*:}
  if [ ! -f "$svgs/$theirs" ]; then
    echo "fetch_icons: $theirs is missing from $package" >&2
    exit 1
  fi
  # Always rewritten: the build compares the outputs' times with this script's.
  cp "$svgs/$theirs" "$dest/$ours"
done
cp "$cache/package/LICENSE.txt" "$dest/$licence"
