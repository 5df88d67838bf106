#!/usr/bin/env bash
# Spins Didera's roulette headless: a player who has reached level 25 (the roulette
# opens from level 6) taps the game screen's roulette button, spins the wheel with a
# free spin and watches it land; a coin prize flies to the counter and the wheel
# waits for the next spin, a hint prize plays on the board and the wheel comes back.
# Screenshots go to build/demo/roulette-*.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${RUNELEAF:-build/debug/runeleaf}
out=build/demo
mkdir -p "$out"

dir=$(mktemp -d)
"$game" --headless --fixed-dt 0.0166667 --data-dir "$dir" --run-seconds 1 > /dev/null
python3 - "$dir/prefs.sqlite3" 24 <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("insert or replace into prefs values (?, ?, ?)", ("_UnlockedLevelIdPropertyName_en", "int", int(sys.argv[2])))
db.execute("delete from prefs where key in ('_CrosswordStatePropertyName_en', '_SavedLevelInfo_en_Simple')")
db.commit()
PY

script=$(mktemp)
cat > "$script" <<EOS
wait 7
tap 540 672
wait 4
screenshot $out/roulette-game.png
tap 972 1820
wait 2
screenshot $out/roulette-open.png
tap 540 492
wait 1.5
screenshot $out/roulette-spinning.png
wait 6.5
screenshot $out/roulette-after.png
quit
EOS
"$game" --headless --fixed-dt 0.0166667 --data-dir "$dir" --script "$script"
rm -f "$script"
for shot in game open spinning after; do echo "$PWD/$out/roulette-$shot.png"; done
