#!/usr/bin/env bash
# Fuzzes the stored save with the sanitizer build, from saves that the game itself has just written. What it finds
# is left in build/sanitize/. Arguments go to libFuzzer: -runs=-1 -seed=0 searches until it is stopped.
set -euo pipefail
cd "$(dirname "$0")/../../build/sanitize"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
for seed in 1 2 3; do
    ./furrow-playtest --data-dir "$work/$seed" --seed $seed --cheats --allow-errors - <<<"monkey $((seed * 30))" 2>/dev/null
    sqlite3 "$work/$seed/store.db" "SELECT value FROM kv WHERE key = 'game_state_save'" >"$work/corpus/$seed"
done
./furrow-fuzz -seed=1 -runs=10000 -timeout=30 -verbosity=0 -print_final_stats=1 "$@" "$work/corpus"
