#!/usr/bin/env bash
# Installs what the build needs, builds everything in debug mode and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug > /dev/null
cmake --build --preset debug
ctest --preset debug
