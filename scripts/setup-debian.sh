#!/usr/bin/env bash
# Installs the Debian packages that building and testing klemm need, where
# they are missing. Runs apt-get through sudo when not root.
#   --web    also what the web build needs (Emscripten)
#   --tests  also what the tests need, the browser test's included
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libasound2-dev libpng-dev zlib1g-dev nlohmann-json3-dev libcairo2-dev
  libpango1.0-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  console-data console-setup-linux
)
web=no tests=no
for option in "$@"; do
  case "$option" in
    --web) web=yes ;;
    --tests) tests=yes web=yes ;;
    *) echo "setup-debian.sh: unknown option $option" >&2; exit 2 ;;
  esac
done
if [ "$web" = yes ]; then
  # Debian's emscripten runs its tools on node; its JavaScript optimizer needs acorn.
  # terser makes the site's JavaScript small (esbuild, which bundles the
  # report's renderer and the print preview's PNG encoder, comes from npm).
  packages+=(emscripten node-acorn nodejs terser)
  # The report's PDF in the page embeds the desktop report's fonts, cut to
  # its characters by fontTools (tools/report_fonts.py, on Debian's python3).
  packages+=(fonts-dejavu-core python3-fonttools)
  # npm may come with the machine's node; Debian's package would clash with it.
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "$tests" = yes ]; then
  packages+=(xvfb xdotool x11-utils imagemagick poppler-utils man-db desktop-file-utils lintian appstream chromium clang libclang-rt-14-dev
    clang-format hyperfine)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
# console-data asks about keymaps; answer nothing.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
