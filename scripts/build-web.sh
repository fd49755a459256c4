#!/usr/bin/env bash
# Builds klemm for the browser (installing what it needs) in build-web/;
# build-web/site then holds index.html, klemm.js and klemm.wasm, and in
# report/ what the page loads when asked for a report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh" --web
# pdf-lib and the bundler of the report's renderer, and the closure compiler
# for the program's JavaScript, exactly as locked.
(cd "$root/src/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
(cd "$root/tools/closure" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
emcmake cmake -S "$root/src/web" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web" -j"$(nproc)" >&2
