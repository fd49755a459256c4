#!/usr/bin/env bash
# Builds klemm with its tests and benchmarks (installing what they need) and
# runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup-debian.sh" --tests
cmake -S "$root" -B "$root/build" -DKLEMM_TESTS=ON -DKLEMM_BENCH=ON >/dev/null
cmake --build "$root/build" -j"$(nproc)"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" "$@"
