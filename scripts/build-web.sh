#!/usr/bin/env bash
# Builds klemm for the browser (installing what it needs) in build-web/;
# build-web/site then holds index.html, klemm.js and klemm.wasm.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" --web
emcmake cmake -S "$root/src/web" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web" -j"$(nproc)" >&2
