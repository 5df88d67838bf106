#!/usr/bin/env bash
# Installs what the build needs, builds the game in release mode and runs it.
# Arguments go to the game (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release > /dev/null
cmake --build --preset release --target runeleaf
exec ./build/release/runeleaf "$@"
