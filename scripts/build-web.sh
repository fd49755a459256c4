#!/usr/bin/env bash
# Builds klemm for the browser (installing what it needs) in build-web/;
# build-web/site then holds the site: index.html, klemm.js, klemm.wasm and the
# page's other files (see src/web/CMakeLists.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" --web
emcmake cmake -S "$root/src/web" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web" -j"$(nproc)" >&2
