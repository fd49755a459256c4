#!/usr/bin/env bash
# Draws data/klemm.png, the desktop icon: clamp 2 as the selection menu shows
# it, cropped from the program's own snapshot (needs ImageMagick).
# usage: tools/make-icon.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
klemm="${1:-$root/build}/klemm"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo SPACE | "$klemm" --headless --keys - --snap "$work/snap"
convert "$work/snap/0002.png" -crop 128x128+344+27 +repage -strip "PNG32:$root/data/klemm.png"
