#!/usr/bin/env bash
# Builds klemm (installing what it needs) and runs it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$root/build" -DKLEMM_TESTS=OFF -DKLEMM_BENCH=OFF >/dev/null
cmake --build "$root/build" --target klemm -j"$(nproc)" >&2
exec "$root/build/klemm" "$@"
