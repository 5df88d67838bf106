#!/usr/bin/env bash
# Plays the crossword mechanics and hints headless: a player who has reached level
# 26 (the Midas coin's first level, every hint unlocked, no firefly left) opens it
# (coins on its coin word, the Midas coin on a short word), finds the coin's word (the
# coin bursts into coins on every closed letter outside that word), taps the
# lightning (a letter opens, the badge turns to the price) and quits mid-level; a
# second start reopens the level exactly as it was. Then level 11 shows the cursed
# word over a board of coins. Screenshots go to build/demo/mechanics-*.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${RUNELEAF:-build/debug/runeleaf}
out=build/demo
mkdir -p "$out"

# A data directory whose player has unlocked the level with id $1 (0-based).
seed() {
  local dir
  dir=$(mktemp -d)
  "$game" --headless --fixed-dt 0.0166667 --data-dir "$dir" --run-seconds 1 > /dev/null
  python3 - "$dir/prefs.sqlite3" "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = [("_UnlockedLevelIdPropertyName_en", "int", int(sys.argv[2])), ("_HintCount_Firefly", "int", 0)]
db.executemany("insert or replace into prefs values (?, ?, ?)", rows)
db.execute("delete from prefs where key in ('_CrosswordStatePropertyName_en', '_SavedLevelInfo_en_Simple')")
db.commit()
PY
  echo "$dir"
}

run() {
  "$game" --headless --fixed-dt 0.0166667 --data-dir "$1" --script "$2"
}

script=$(mktemp)
midas=$(seed 25)
cat > "$script" <<EOS
wait 7
tap 540 672
wait 4
screenshot $out/mechanics-midas-start.png
swipe-word hog
wait 3
screenshot $out/mechanics-midas-burst.png
tap 935 540
wait 3
screenshot $out/mechanics-lightning.png
quit
EOS
run "$midas" "$script"
cat > "$script" <<EOS
wait 7
tap 540 672
wait 4
screenshot $out/mechanics-midas-reopened.png
quit
EOS
run "$midas" "$script"

curse=$(seed 10)
cat > "$script" <<EOS
wait 7
tap 540 672
wait 4
screenshot $out/mechanics-curse.png
quit
EOS
run "$curse" "$script"
echo "screenshots: $out/mechanics-*.png"
