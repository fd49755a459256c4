#!/usr/bin/env bash
# Lists the C++ sources and headers of src/, tests/, bench/ and tools/ that
# clang-format would change under the repository's .clang-format; exits 1 when
# there is one. Format one with: clang-format -i FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format >/dev/null; then
  echo "check-format.sh: clang-format is not installed (scripts/setup-debian.sh --tests)" >&2
  exit 2
fi
unformatted=$(find src tests bench tools -name node_modules -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  sort -z |
  xargs -0 -r -n 8 -P "$(nproc)" sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
if [ -n "$unformatted" ]; then
  echo "check-format.sh: not formatted as .clang-format says ($(echo "$unformatted" | wc -l) files):" >&2
  echo "$unformatted" >&2
  exit 1
fi
