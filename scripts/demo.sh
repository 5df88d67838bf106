#!/usr/bin/env bash
# Plays the first level headless from a fresh start (scripts/demo/level0.txt) and
# prints the screenshots it wrote. Expects the game built: bash scripts/play.sh
# builds it and calls this where there is no display. Arguments: the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-./build/release/runeleaf}"
rm -rf build/demo
mkdir -p build/demo
status=0
"$game" --headless --fixed-dt 0.0166667 --data-dir build/demo/data --language en \
  --script scripts/demo/level0.txt || status=$?
echo "[demo] screenshots:"
for f in build/demo/*.png; do [ -e "$f" ] && echo "  $(pwd)/$f"; done
exit $status
