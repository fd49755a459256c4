#!/usr/bin/env bash
# Runs every fuzz target of a KLEMM_FUZZ build for a bounded time, side by
# side, each from its seeds in tests/fuzz/corpus/<target>/ and in a scratch
# directory of its own (the program saves files where it runs).
# Usage: run.sh BUILD_DIR [SECONDS]. Fails when a target finds a fault; the
# input that shows it is left in the scratch directory named in the log.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-45}
scratch=$(mktemp -d /tmp/klemm-fuzz.XXXXXX)
# One target per core at a time: each is a single process.
jobs=$(nproc)
targets=()
for binary in "$build"/tests/fuzz/*_fuzz; do
  target=$(basename "$binary" _fuzz)
  targets+=("$target")
  mkdir -p "$scratch/$target/corpus"
  [ -d "$root/tests/fuzz/corpus/$target" ] && cp -r "$root/tests/fuzz/corpus/$target/." "$scratch/$target/corpus/"
  (cd "$scratch/$target" && "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 corpus >log 2>&1; echo $? >status) &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait
failed=0
for target in "${targets[@]}"; do
  dir="$scratch/$target"
  if [ "$(cat "$dir/status")" = 0 ]; then status=ok; else status=FAULT; failed=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$')
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$dir/log" | grep -o '[0-9]*$')
  printf 'fuzz %-12s %s: %s runs in %s s, %s per second\n' "$target" "$status" "${runs:-?}" "$seconds" "${speed:-?}"
  if [ "$status" != ok ]; then
    grep -A30 -E '^==[0-9]+==ERROR|runtime error|deadly signal|ALARM' "$dir/log" | head -60
    echo "(log and failing input in $dir)"
  fi
done
[ "$failed" -eq 0 ] && rm -rf "$scratch"
exit "$failed"
