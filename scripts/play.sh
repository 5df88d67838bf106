#!/usr/bin/env bash
# Installs what the build needs, builds the game in release mode and runs it in a
# window. Where there is no display, it says so and plays the headless demo instead
# (the first level played by a script, screenshots written and their paths printed).
# Arguments go to the game (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release > /dev/null
cmake --build --preset release --target runeleaf
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  status=0
  ./build/release/runeleaf "$@" || status=$?
  # 3: the display named in the environment cannot be opened.
  [ $status -ne 3 ] && exit $status
fi
echo "[play] no display here: running the headless demo instead"
exec bash scripts/demo.sh ./build/release/runeleaf
